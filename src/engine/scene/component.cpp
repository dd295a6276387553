/*
 * Moves a component through its life and works out from its flags when its hooks run. Enabling and
 * destruction both change a flag and then call StartOrStopRunning, which compares the wanted state
 * with `running`, enters the loop and runs OnEnable or OnDisable. Routines belong to the component
 * and end when its object goes inactive or it starts dying.
 */
#include "engine/scene/component.h"

#include "engine/scene/component_loop.h"
#include "engine/scene/graveyard.h"

namespace mibbo {
namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    action();
}

}  // namespace

void Component::SetEnabled(bool on) {
    if (std::exchange(enabled, on) == on) return;
    SceneObject::TreeChanged();
    StartOrStopRunning();
}

void Component::Destroy() {
    Graveyard::Schedule(*this);
}

// `dying` is set first: it makes StartOrStopRunning stop the routines and run OnDisable if needed,
// and it turns a nested call from a hook into a no-op.
void Component::DestroyNow() {
    if (dying || object->dying) return;
    dying = true;
    StartOrStopRunning();
    TellDestroyed();
    Expire();
    auto& siblings = object->components;
    // Looked up after the hooks, since they may add siblings and so invalidate an earlier
    // iterator.
    const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    Graveyard::Bury(std::move(*entry));
    siblings.erase(entry);
    SceneObject::TreeChanged();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive() || dying) {
        Log::Warning("[Routine] Not started, because {} is inactive", Description());
        return {};
    }
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const RoutineHandle handle = PrepareRoutine(std::move(routine), [this] { return Description(); });
    // Stored before the first step, so that a step which calls StopAllRoutines or destroys the
    // component also stops this routine.
    routines.push_back(handle);
    RunFirstStep(handle);
    return handle;
}

RoutineHandle Component::StartAfter(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

std::string Component::Description() const {
    return fmt::format("{} on {}", type->name, object->Path());
}

void Component::CreateIfDue() {
    if (created || dying || !object->IsActive()) return;
    created = true;
    RunHook(&Component::OnCreate);
}

void Component::StartOrStopRunning() {
    const bool present = object->IsActive() && !dying;
    if (!present) StopAllRoutines();
    const bool shouldRun = present && created && enabled;
    // `running` changes before the hook runs, so a hook that calls SetEnabled is compared with the
    // new state.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (running) ComponentLoop::Add(*this);
    RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::TellDestroyed() {
    if (std::exchange(created, false)) RunHook(&Component::OnDestroy);
}

}  // namespace mibbo
