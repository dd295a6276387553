#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/touch/touch_reciever.h"

namespace mibbo::framework {

/// Base of tools that a finger drags through the scene, at the depth where it grabbed them. The object needs
/// a collider and a TouchReciever3D, and the scene a TouchEventSystem3D. A tool is dropped when the finger
/// lifts, and also when it has kept still for 0.3 s; moving on picks it up again.
class TouchFramework3D : public Component, public ITriggerListener {
public:
    static void Describe(Fields<TouchFramework3D>& fields);

    /// The nearest point on a collider that is no trigger and not excluded.
    static std::optional<Vec3> TryRaycastExcluding(const Ray& ray,
                                                   const std::vector<Ref<Collider>>& excluded);

    virtual void TouchEventSetting();
    /// The grab.
    virtual void TouchBeginCustom();
    /// Follows the finger.
    virtual void DragCustom(const Touch& touch);
    /// The drop: back to `ReturnBackPos`, or onto the nearest target that it overlaps.
    virtual void TouchEndCustom();
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// The nearest target in X and Y. That of the last drop stays in the running, and wins a tie.
    virtual Ref<SceneObject> CheckDistance();
    virtual void CheckCorrect(const Ref<SceneObject>& /*target*/) {}
    virtual void DragTimeOut() { TouchEndCustom(); }
    /// Switching off forgets a touch in progress, without a drop.
    virtual void ActiveTouch(bool active);
    virtual void ResetPos() { Object().SetPosition(ReturnBackPos); }

    /// Seconds of stillness after which it stops following.
    float positionTimeout = 0.1f;
    /// Pixels; less movement than this is stillness.
    float positionCompareThreshold = 1;
    Ref<Camera> MainCam;
    Ref<SceneObject> NearObjectTrans;
    Ref<TouchReciever3D> TouchReciever;
    /// The objects that it overlaps, once for each of their colliders.
    std::vector<Ref<SceneObject>> LstBasketTrans;
    Vec3 ReturnBackPos{0};
    Vec3 dragOffset{0};
    float dragDepth = 0;
    bool nowTouch = false;
    bool nowDragging = false;
    bool dragTimeOut = false;

protected:
    void OnStart() override;

private:
    void HandleBegin(const Touch& touch);
    void HandleDrag(const Touch& touch);
    void HandleEnd(const Touch& touch);
    Routine DragPosDetecteCor();
    Routine DragTimeOutCor();

    double lastPositionTime = 0;
    Vec2 dragRecordedPos{0};
    Vec2 touchRecordedPos{0};
    RoutineHandle sampling;
    RoutineHandle watching;
};

}  // namespace mibbo::framework
