#pragma once

// The handle of a line: the finger pulls it along the line, leaving colour behind, and loses it by running
// away from it; it tells the fruit when it reaches its target.

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace mibbo::games::shapes {

class TracingLineController;
class TracingObjectController;

class TracingHandleController final : public Component {
public:
    static void Describe(Fields<TracingHandleController>& fields);

    /// Whether the pointer lies over the line's collider.
    bool CheckMoveDir(Vec2 screenPoint) const;
    void MoveHandle(float x, float y);
    bool IsEndedLine() const { return isEndedLine; }

    /// From its middle, in the world's units: a finger further off has let go of it.
    float letGoDistance = 1;
    float reachDistance = 0.5f;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFixedStep() override;
    void SetTouchReciever();
    void Begin(const Touch& touch);
    void Drag(const Touch& touch);
    void End(const Touch& touch);
    Vec3 WorldOf(Vec2 screenPoint) const;
    Routine CorMoveHandle(Vec3 to);
    Routine CorPlayTouchSound();

    Ref<TracingObjectController> tracingObject;
    Ref<TracingLineController> lineController;
    Ref<Camera> mainCam;
    RoutineHandle moving;
    bool isTouchReset = false;
    RoutineHandle touchSound;
    bool isTouchSoundPlayed = false;
    bool isEndedLine = false;
};

}  // namespace mibbo::games::shapes
