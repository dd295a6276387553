#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace mibbo::characters {

/// Turns its object about the vertical to face a target, until told to stop.
class LookAtTargetController final : public Component {
public:
    static void Describe(Fields<LookAtTargetController>& fields);

    /// Does nothing until the last start has been stopped, even if its target has gone since.
    void StartLooking();
    void StopLooking();

    Ref<SceneObject> target;
    float lookSpeed = 20;

private:
    Routine Look();

    std::optional<RoutineHandle> activeLookRoutine;
};

}  // namespace mibbo::characters
