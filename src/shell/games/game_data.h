#pragma once

#include "engine/scene/table.h"
#include "engine/scene/template.h"
#include "framework/sound/sound_data.h"

namespace mibbo::shell {

/// What the host needs to start a mini-game. A game derives from it to add its own tuning.
class GameData : public Table {
public:
    static void Describe(Fields<GameData>& fields);

    /// Its top object carries the game's BaseGameFramework.
    const Asset<Template>& FrameworkTemplate() const { return frameworkTemplateReference; }

    Asset<Template> frameworkTemplateReference;
    Asset<framework::SoundData> SoundData;
};

}  // namespace mibbo::shell
