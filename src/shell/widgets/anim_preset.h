#pragma once

#include "engine/animation/animator.h"

namespace mibbo::shell {

/// Lets interactions swap the controller of the animator beside it, and swap it back.
class AnimPreset final : public Component {
public:
    static void Describe(Fields<AnimPreset>& fields);

    /// Throws std::out_of_range.
    void SetAnimatorController(int index);
    /// To the one before the last swap; without a swap, to the one that it was created with.
    void ResetAnimatorController();
    /// The length of the current state, in seconds.
    float GetCurrentAnimationTime() const { return m_Animator->CurrentState().lengthSeconds; }

    void SetTrigger(std::string_view name) { m_Animator->SetTrigger(name); }
    void SetBool(std::string_view name, bool value) { m_Animator->SetBool(name, value); }
    void SetFloat(std::string_view name, float value) { m_Animator->SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { m_Animator->SetInt(name, value); }

    void Check() const override;

private:
    void OnCreate() override;

    std::vector<Asset<AnimatorController>> m_AnimatorControllers;
    Ref<Animator> m_Animator;
    Asset<AnimatorController> m_PreviousAnimatorController;
};

}  // namespace mibbo::shell
