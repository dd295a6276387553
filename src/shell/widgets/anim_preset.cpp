/*
 * Remembers one controller at a time, which each swap replaces.
 */
#include "shell/widgets/anim_preset.h"

namespace mibbo::shell {

void AnimPreset::Describe(Fields<AnimPreset>& fields) {
    fields("m_AnimatorControllers", &AnimPreset::m_AnimatorControllers);
    fields.Call("SetAnimatorController", &AnimPreset::SetAnimatorController);
    fields.Call("ResetAnimatorController", &AnimPreset::ResetAnimatorController);
}

MIBBO_REGISTER(AnimPreset);

void AnimPreset::Check() const {
    if (!Object().Find<Animator>()) throw DataError("an AnimPreset needs an Animator on its object");
}

void AnimPreset::OnCreate() {
    m_Animator = Object().Get<Animator>();
    m_PreviousAnimatorController = m_Animator->Controller();
}

void AnimPreset::SetAnimatorController(int index) {
    // An index outside the list throws here, before the animator or the remembered controller has
    // changed.
    const Asset<AnimatorController>& next = m_AnimatorControllers.at(index);
    m_PreviousAnimatorController = m_Animator->Controller();
    m_Animator->SetController(next);
}

// The remembered controller stays as it is, so a second reset sets the same one. After swaps from
// A to B to C, it gives B.
void AnimPreset::ResetAnimatorController() {
    m_Animator->SetController(m_PreviousAnimatorController);
}

}  // namespace mibbo::shell
