#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mibbo::games::cooking {

/// Lets moments of a character's clips sound, but only while its owner has asked for them: the same clip
/// plays silently at other times.
class AnimationEvent final : public Component {
public:
    static void Describe(Fields<AnimationEvent>& fields);

    /// Called from clip events.
    void PlayNormalSound() { PlayIfAllowed(normalSoundName); }
    void PlayOtherSound() { PlayIfAllowed(otherSoundName); }
    /// Silences what it plays and refuses the clip events until it is allowed again.
    void StopAudio();

    /// Whose activity allows the sound.
    Ref<SceneObject> obj;
    std::string normalSoundName;
    std::string otherSoundName;
    /// Raised by the owner before the clip that should sound.
    bool isCanPlay = false;

private:
    void OnDisable() override { StopAudio(); }
    bool CanPlay() const { return isCanPlay && obj && obj->IsActive(); }
    void PlayIfAllowed(const std::string& name);

    std::string playing;
};

}  // namespace mibbo::games::cooking
