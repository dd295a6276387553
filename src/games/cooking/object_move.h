#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mibbo::games::cooking {

/// Slides its object in a straight line to where a target stands when the slide begins.
class ObjectMove final : public Component {
public:
    static void Describe(Fields<ObjectMove>&) {}

    /// Replaces a slide under way.
    void Move(Ref<SceneObject> target, float seconds, std::function<void()> done = {});
    /// Stops a slide under way, and what was to follow it.
    void Stop() { moving.Stop(); }
    bool IsMoving() const { return moving.IsRunning(); }

private:
    Routine MoveRoutine(Ref<SceneObject> target, float seconds, std::function<void()> done);

    RoutineHandle moving;
};

}  // namespace mibbo::games::cooking
