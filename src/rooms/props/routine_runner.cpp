/*
 * Provides one long-lived component to start routines on, created on first request and kept across
 * scene changes.
 */
#include "rooms/props/routine_runner.h"

#include "engine/core/run_state.h"

namespace mibbo::rooms {
namespace {

RunState<Ref<RoutineRunner>> instance;

}  // namespace

MIBBO_REGISTER(RoutineRunner);

Ref<RoutineRunner> RoutineRunner::Instance() {
    // Relies on OnCreate filling `instance` during Add, since the next line returns it.
    if (!*instance) SceneObject::Create("RoutineRunner").Add<RoutineRunner>();
    return *instance;
}

void RoutineRunner::OnCreate() {
    if (*instance) return Object().Destroy();
    *instance = this;
    Object().KeepAcrossScenes();
}

}  // namespace mibbo::rooms
