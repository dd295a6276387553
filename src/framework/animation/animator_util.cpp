/*
 * Starts an Animator's state by name and, in the waiting forms, suspends a routine for as long as
 * one pass takes before running an optional action. Both waiting overloads start the state through
 * Play, then take its length from the current state or, failing that, from the clip of the same
 * name.
 */
#include "framework/animation/animator_util.h"

namespace mibbo::framework {

void AnimatorUtil::Play(const Ref<Animator>& animator, std::string_view name, float speed) {
    if (!animator) return Log::Error("Animator is null");
    animator->speed = speed;
    animator->Play(name);
}

Routine AnimatorUtil::PlayAndWait(Ref<Animator> animator, std::string name, float speed) {
    return PlayAndWait(std::move(animator), std::move(name), nullptr, speed);
}

Routine AnimatorUtil::PlayAndWait(Ref<Animator> animator, std::string name, std::function<void()> action,
                                  float speed) {
    if (!animator || !animator->Controller()) {
        Log::Error("Animator or runtimeAnimatorController is null");
        co_return;
    }
    Play(animator, name, speed);
    // The state is read a frame after Play, not at once. The animator may be gone by then, so it
    // is checked again.
    co_await NextFrame{};
    if (!animator) co_return;

    float lengthSeconds = 0;
    if (const AnimatorStateInfo state = animator->CurrentState(); state.IsName(name)) {
        lengthSeconds = state.lengthSeconds;
    } else if (const Asset<Clip> clip = FindAnimationClip(animator, name)) {
        lengthSeconds = clip->seconds;
    } else {
        Log::Warning("Animation state '{}' not found", name);
        co_return;
    }
    // A 2 second state at speed 0.5 waits 4 seconds. The speed is read after the frame, so a
    // change made meanwhile counts.
    co_await Seconds{lengthSeconds / animator->speed};
    if (action) action();
}

bool AnimatorUtil::IsPlaying(const Ref<Animator>& animator, std::string_view name, int layerIndex) {
    return animator && layerIndex == 0 && animator->CurrentState().IsName(name);
}

float AnimatorUtil::GetRemainingTime(const Ref<Animator>& animator, int layerIndex) {
    if (!animator || layerIndex != 0) return 0;
    const AnimatorStateInfo state = animator->CurrentState();
    // For a 2 second state at speed 1, a normalizedTime of 0.25 gives 1.5 and one of 1.5 gives -1.
    return (1 - state.normalizedTime) * state.lengthSeconds / animator->speed;
}

Asset<Clip> AnimatorUtil::FindAnimationClip(const Ref<Animator>& animator, std::string_view name) {
    return animator && animator->Controller() ? animator->Controller()->FindClip(name) : nullptr;
}

}  // namespace mibbo::framework
