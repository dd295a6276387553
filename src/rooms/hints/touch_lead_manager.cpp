/*
 * A routine waits `m_WaitTime`, plays one random hint and repeats until it is stopped or the
 * component is disabled. Touches do not reset the wait.
 */
#include "rooms/hints/touch_lead_manager.h"

#include "engine/core/random.h"
#include "framework/text/string_utils.h"

namespace mibbo::rooms {
namespace {

// Works on a copy, so a prop hidden now can be drawn again once it is shown.
std::vector<Ref<Animator>> Shown(std::vector<Ref<Animator>> animators) {
    std::erase_if(animators,
                  [](const auto& animator) { return !animator || !animator->Object().IsActiveSelf(); });
    return animators;
}

bool IsIdleState(const Animator& animator) {
    const AnimatorStateInfo state = animator.CurrentState();
    // Without a clip the name is empty and matches nothing, so the animator counts as busy.
    const std::string name = state.clip ? framework::StringUtils::ToLower(state.clip->Name()) : "";
    return name.find("idle") != std::string::npos || name.find("close") != std::string::npos ||
           name.find("open") != std::string::npos;
}

}  // namespace

void TouchLeadManager::Describe(Fields<TouchLeadManager>& fields) {
    fields("m_Animators", &TouchLeadManager::m_Animators);
    fields("m_OpenCloseAnimators", &TouchLeadManager::m_OpenCloseAnimators);
    fields("m_WaitTime", &TouchLeadManager::m_WaitTime);
    fields.Call("StartTouchLead", &TouchLeadManager::StartTouchLead);
    fields.Call("StopTouchLead", &TouchLeadManager::StopTouchLead);
}
MIBBO_REGISTER(TouchLeadManager);

void TouchLeadManager::StartTouchLead() {
    if (m_Animators.empty()) return;
    StopTouchLead();
    routine = StartRoutine(HintForEver());
}

Routine TouchLeadManager::HintForEver() {
    while (true) {
        co_await Seconds(m_WaitTime);
        PlayRandomHint();
    }
}

void TouchLeadManager::PlayRandomHint() {
    const auto plain = Shown(m_Animators);
    const auto opening = Shown(m_OpenCloseAnimators);
    const int count = static_cast<int>(plain.size() + opening.size());
    if (count == 0) return;

    // Each prop has a place in one shared range, so the larger group is drawn more often. With 3
    // plain and 1 opening, draws 0 to 2 are plain and 3 is opening.
    const bool opens = Random::Game().Range(0, count) >= std::ssize(plain);
    auto candidates = opens ? opening : plain;
    const auto previous = std::ranges::find(candidates, m_PrevAnim);
    // Avoids a repeat, but a lone candidate stays, so the pick below never meets an empty list.
    if (candidates.size() > 1 && previous != candidates.end()) candidates.erase(previous);
    m_PrevAnim = Random::Game().Pick(candidates);
    if (!IsIdleState(*m_PrevAnim)) return;
    m_PrevAnim->Play(!opens ? "lead" : m_PrevAnim->GetBool("touch") ? "lead_close" : "lead_open");
}

}  // namespace mibbo::rooms
