#pragma once

#include "engine/animation/animator.h"

namespace mibbo::rooms {

/// Once started, has a prop hint at long, even intervals, touched or not. A prop that is busy misses its
/// turn.
class TouchLeadManager final : public Component {
public:
    static void Describe(Fields<TouchLeadManager>& fields);

    /// Begins the wait afresh. Without `m_Animators` it does nothing.
    void StartTouchLead();
    void StopTouchLead() { routine.Stop(); }

    /// These hint with their state "lead".
    std::vector<Ref<Animator>> m_Animators;
    /// These with "lead_close" while their bool "touch" is set, and otherwise with "lead_open".
    std::vector<Ref<Animator>> m_OpenCloseAnimators;
    float m_WaitTime = 180;

private:
    void OnDisable() override { StopTouchLead(); }
    Routine HintForEver();
    void PlayRandomHint();

    Ref<Animator> m_PrevAnim;
    RoutineHandle routine;
};

}  // namespace mibbo::rooms
