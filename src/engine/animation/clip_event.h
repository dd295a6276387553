#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"

namespace mibbo {

class Effect;
class SceneObject;
class Sound;

/// Something that happens at a moment of a clip: a bound call, a sound, or an effect at a part.
class ClipEvent final {
public:
    /// Loads the sound or effect.
    explicit ClipEvent(const Json& data);

    /// `root` is the object that plays the clip. Both throw DataError for a call or part that it lacks.
    void Check(SceneObject& root) const;
    void Fire(SceneObject& root) const;

    float seconds = 0;

private:
    SourceLine where;
    Json call;
    Asset<Sound> sound;
    float volume = 1;
    Asset<Effect> effect;
    std::string part;
};

}  // namespace mibbo
