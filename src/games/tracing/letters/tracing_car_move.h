#pragma once

// The toy car of a car letter's ending, which drives through its path's points, tilted on each as it goes.

#include <vector>

#include "engine/scene/component.h"

namespace mibbo::games::letters {

class CarPointCtrl final : public Component {
public:
    static void Describe(Fields<CarPointCtrl>& fields);

    /// The car's roll, in degrees, on its way to this point.
    float tiltAngle = 30;
};

class TracingCarMove final : public Component {
public:
    static void Describe(Fields<TracingCarMove>& fields);

    Routine MoveAlongPoints(float secondsPerSegment);
    float GetAllTime() const { return speed * static_cast<float>(pathPoints.size()); }

    /// Seconds for each stretch of the path.
    float speed = 0.5f;
    std::vector<Ref<CarPointCtrl>> pathPoints;
    /// Where the car moves, in its parent's units.
    float height = 200;

private:
    void OnStart() override { StartRoutine(MoveAlongPoints(speed)); }
};

}  // namespace mibbo::games::letters
