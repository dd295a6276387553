/*
 * A routine that checks once a frame and Postpone share one timestamp, which decides when the hint
 * may return.
 */
#include "shell/games/idle_hint.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"

namespace mibbo::shell {

Routine IdleHint::RunWhile(std::function<bool()> condition, std::string state) {
    // With a wait of 5, the sum tested below starts at -5 + 5 = 0, already past.
    postponedAt = -waitSeconds;
    while (condition()) {
        if (touchPostpones && Input::TouchCount() > 0) Postpone();
        if (Time::Now() > postponedAt + waitSeconds && !object->IsActiveSelf()) {
            object->SetActive(true);
            if (const Ref<Animator> acting = object->Get<Animator>()) acting->PlayFromStart(state);
        }
        co_await NextFrame{};
    }
}

void IdleHint::Postpone() {
    postponedAt = Time::Now();
    object->SetActive(false);
}

}  // namespace mibbo::shell
