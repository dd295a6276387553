#pragma once

#include "engine/scene/component.h"
#include "framework/sound/loc_sound_data.h"
#include "framework/sound/sound_data.h"

namespace mibbo::framework {

/// Hands its scene's tables to the sound manager. Put it first in the scene, ahead of what plays at start.
class SoundReposiroty final : public Component {
public:
    static void Describe(Fields<SoundReposiroty>& fields);

    Asset<SoundData> CurrentSceneSoundData;
    Asset<LocSoundData> CurrentSceneLocSoundData;

private:
    void OnStart() override;
};

}  // namespace mibbo::framework
