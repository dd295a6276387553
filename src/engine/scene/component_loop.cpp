/*
 * Keeps the components that run and calls one hook on all of them in each phase. Add puts a
 * component in `members` and, until its OnStart has run, in `unstarted`; RunOnAll empties
 * `unstarted` before each pass. Only Update removes members, so a stopped one is merely skipped
 * until then.
 */
#include "engine/scene/component_loop.h"

#include "engine/core/frame.h"
#include "engine/scene/component.h"

namespace mibbo {
namespace {

std::vector<Ref<Component>> members;
std::vector<Ref<Component>> unstarted;

const FrameHook kFixedStep{Phase::FixedStep, ComponentLoop::FixedStep};
const FrameHook kUpdate{Phase::Update, ComponentLoop::Update};
const FrameHook kLateUpdate{Phase::LateUpdate, ComponentLoop::LateUpdate};

}  // namespace

void ComponentLoop::Add(Component& component) {
    // A component switched off and on between two updates is still a member and keeps its place.
    if (!std::exchange(component.inLoop, true)) members.emplace_back(component);
    if (!component.started) unstarted.emplace_back(component);
}

void ComponentLoop::RunStartHooks() {
    // OnStart may set more components running, so batches are taken until none is left.
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            // One that has stopped meanwhile stays unstarted, and Add queues it again when it next
            // runs. `started` filters out duplicates.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            component->RunHook(&Component::OnStart);
        }
    }
}

template <class... Args>
void ComponentLoop::RunOnAll(void (Component::*hook)(Args...), Args... args) {
    RunStartHooks();
    // By index, because hooks add members; those wait for the next phase.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        Component* component = members[i].Get();
        if (component && component->running && component->started) component->RunHook(hook, args...);
    }
}

void ComponentLoop::FixedStep() {
    RunOnAll(&Component::OnFixedStep);
}

void ComponentLoop::Update() {
    std::erase_if(members, [](const Ref<Component>& component) {
        // Clearing `inLoop` lets Add append the component again, at the end, when it next runs.
        if (component) component->inLoop = component->running;
        return !component || !component->inLoop;
    });
    RunOnAll(&Component::OnUpdate);
}

void ComponentLoop::LateUpdate() {
    RunOnAll(&Component::OnLateUpdate);
}

void ComponentLoop::TellFocus(bool focused) {
    RunOnAll(&Component::OnFocus, focused);
}

void ComponentLoop::TellPause(bool paused) {
    RunOnAll(&Component::OnPause, paused);
}

void ComponentLoop::TellQuit() {
    RunOnAll(&Component::OnQuit);
}

}  // namespace mibbo
