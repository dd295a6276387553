#pragma once

#include <vector>

#include "engine/physics/flat/collider_2d.h"
#include "engine/scene/event.h"

namespace mibbo::games::letters {

/// One point of a letter's stroke, on an object tagged "TracingPoint" with a flat collider.
class TracingPoint final : public Component {
public:
    static void Describe(Fields<TracingPoint>& fields);

    /// From 1 along its stroke; -1 for a point that the finger may pass in any order.
    int order = 0;
    /// Its stroke's number.
    int drawOrder = 0;
    /// The last of its stroke.
    bool isGoaled = false;
    /// The last of the letter.
    bool isFinishGame = false;
    /// Its collider goes off once its stroke is drawn with a finger.
    bool willDisabled = false;
    /// As it is reached.
    Event<> collapseEvent;
    /// As the stroke that ends here is completed.
    Event<> startGuideEvent;
};

/// The colliders of one stroke, in order: the one at k belongs to the point of order k + 1.
struct TracingPointList {
    static void Describe(Fields<TracingPointList>& fields);

    std::vector<Ref<Collider2D>> tracingPoints;
};

/// The guide dots of one stroke, in order; the last is its star.
struct GuidePointList {
    static void Describe(Fields<GuidePointList>& fields);

    std::vector<Ref<SceneObject>> points;
};

}  // namespace mibbo::games::letters
