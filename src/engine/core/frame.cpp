/*
 * Keeps a sorted list of hooks for each phase and runs the lists in a fixed order.
 */
#include "engine/core/frame.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/time.h"

namespace mibbo {
namespace {

struct Hook {
    int order;
    std::function<void()> run;
};

std::vector<Hook>& HooksOf(Phase phase) {
    // Built on first use, since hooks register from static initializers in no set order across
    // files. Shutdown must stay the last phase, as it sets the size.
    static std::array<std::vector<Hook>, static_cast<int>(Phase::Shutdown) + 1> hooks;
    return hooks[static_cast<int>(phase)];
}

void Run(Phase phase) {
    for (const Hook& hook : HooksOf(phase)) Faults::Guard("the frame loop", hook.run);
}

float fixedStepsOwed = 0;

}  // namespace

FrameHook::FrameHook(Phase phase, std::function<void()> run, int order) {
    auto& hooks = HooksOf(phase);
    // Hooks of equal order keep the order in which they registered.
    hooks.insert(std::ranges::upper_bound(hooks, order, {}, &Hook::order), {order, std::move(run)});
}

void Frame::Step() {
    Time::BeginFrame();
    Run(Phase::Deliver);
    Run(Phase::Input);
    // The remainder carries over: 0.4 owed plus 1.8 runs two steps and leaves 0.2.
    for (fixedStepsOwed += Time::Delta() / Time::kFixedSeconds; fixedStepsOwed >= 1; --fixedStepsOwed) {
        Run(Phase::FixedStep);
        Run(Phase::Physics);
    }
    Run(Phase::Update);
    Run(Phase::Routines);
    Run(Phase::Animation);
    Run(Phase::LateUpdate);
    Run(Phase::Present);
    Run(Phase::EndOfFrame);
}

void Frame::Shutdown() {
    Run(Phase::Shutdown);
    fixedStepsOwed = 0;
    Time::Reset();
}

}  // namespace mibbo
