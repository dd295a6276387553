#pragma once

#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "framework/singletons/kx_singleton.h"

namespace mibbo::framework {

/// Plays a state by name, and waits for it. A missing animator is logged, and ends the wait. It holds no
/// state, so its operations work with or without `Instance`.
class AnimatorUtil final : public Kx::Singleton<AnimatorUtil> {
public:
    /// The current state goes on from where it is.
    static void Play(const Ref<Animator>& animator, std::string_view name, float speed = 1);
    /// Waits for the length of one pass. `speed` must be positive.
    static Routine PlayAndWait(Ref<Animator> animator, std::string name, float speed = 1);
    /// `action` is not called when there was nothing to play.
    static Routine PlayAndWait(Ref<Animator> animator, std::string name, std::function<void()> action,
                               float speed = 1);

    // Animators have only layer 0; nothing plays on any other.
    static bool IsPlaying(const Ref<Animator>& animator, std::string_view name, int layerIndex = 0);
    /// In seconds; negative after the first pass.
    static float GetRemainingTime(const Ref<Animator>& animator, int layerIndex = 0);
    static Asset<Clip> FindAnimationClip(const Ref<Animator>& animator, std::string_view name);
};

}  // namespace mibbo::framework
