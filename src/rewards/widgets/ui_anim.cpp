/*
 * Scales objects in with a small overshoot, from 0 to 1.2 and back to 1, and lets a group start
 * its members 0.15 seconds apart.
 */
#include "rewards/widgets/ui_anim.h"

#include <algorithm>

namespace mibbo::rewards {
namespace {

constexpr float kGapSeconds = 0.15f;

}  // namespace

void UIAnim::Describe(Fields<UIAnim>& fields) {
    fields.Call("Appear", &UIAnim::Appear);
}

MIBBO_REGISTER(UIAnim);
MIBBO_REGISTER(ButtonGroup);

void UIAnim::Appear() {
    // Stops a pop still under way, so that two routines never set the scale in turn.
    corUIAnim.Stop();
    corUIAnim = StartRoutine(CorAppear());
}

void UIAnim::OnDisable() {
    corUIAnim.Stop();
    Object().SetLocalScale(Vec3{0});
}

Routine UIAnim::CorAppear() {
    co_await Resize(0, MiddleScale);
    co_await Resize(MiddleScale, 1);
    Object().SetLocalScale(Vec3{1});
}

Routine UIAnim::Resize(float from, float to) {
    for (float seconds = 0; seconds < AppearDuration;) {
        seconds += Time::Delta();
        // The cap makes the last step land on `to`: 0.12 of 0.1 seconds counts as 1, not 1.2.
        Object().SetLocalScale(Vec3{glm::mix(from, to, std::min(seconds / AppearDuration, 1.f))});
        co_await NextFrame{};
    }
}

void ButtonGroup::OnCreate() {
    buttons = Object().GetAllInChildren<UIAnim>();
}

void ButtonGroup::OnEnable() {
    corAppear = StartRoutine(CorAppear());
}

Routine ButtonGroup::CorAppear() {
    for (const Ref<UIAnim>& button : buttons) {
        if (!button || !button->Object().IsActive()) continue;
        button->Appear();
        co_await Seconds{kGapSeconds};
    }
}

}  // namespace mibbo::rewards
