#pragma once

#include "engine/audio/audio_source.h"

namespace mibbo::rooms {

/// The cat's voice, on the audio source of its own object.
class SimpleSoundControl final : public Component {
public:
    static constexpr int IDLE_TIMER_MAX = 5;

    static void Describe(Fields<SimpleSoundControl>& fields);

    void PlayTouchSound();
    /// For an idle clip to call on each pass. It sounds on the first call after a touch, then on every sixth.
    void PlayIdleSound();

    Asset<Sound> idleClip;
    Asset<Sound> touchClip;

private:
    void OnCreate() override;
    void Say(const Asset<Sound>& clip) const;

    Ref<AudioSource> audioSource;
    int idleTimer = IDLE_TIMER_MAX;
};

}  // namespace mibbo::rooms
