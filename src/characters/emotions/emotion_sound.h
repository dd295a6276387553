#pragma once

#include "engine/audio/audio_source.h"

namespace mibbo::characters {

/// A character's own voice: each sound cuts the last one short.
class EmotionSound final : public Component {
public:
    static void Describe(Fields<EmotionSound>& fields);

    /// With `isIdle`, loops the idle sound in place of `clip`.
    void PlaySound(const Asset<Sound>& clip, bool isIdle);
    void StopPlayback();
    /// Once, over what is playing.
    void PlayIdleSound();

private:
    void OnCreate() override { audioSource = Object().GetOrAdd<AudioSource>(); }

    Asset<Sound> idleClip;
    Ref<AudioSource> audioSource;
};

}  // namespace mibbo::characters
