#include "framework/touch/touch_event_system.h"

#include "engine/physics/flat/physics_2d.h"
#include "engine/physics/physics.h"
#include "engine/ui/pointers.h"

namespace mibbo::framework {

namespace {

constexpr float kReach = 100;

std::vector<Ref<Collider2D>> FlatCollidersAt(const Camera& camera, Vec2 screenPoint) {
    return Physics2D::OverlapPoint(Vec2(camera.ScreenToWorld({screenPoint, 0})));
}

}  // namespace

void TouchDispatcher::Describe(Fields<TouchDispatcher>& fields) {
    fields("isActive", &TouchDispatcher::isActive);
    fields("enableMultiTouch", &TouchDispatcher::enableMultiTouch);
}

void TouchDispatcher::OnUpdate() {
    if (!isActive || Input::TouchCount() == 0) return ClearTouches();
    for (const Touch& touch : enableMultiTouch ? Input::Touches() : Input::Touches().first(1))
        Dispatch(touch);
}

void TouchDispatcher::Dispatch(const Touch& touch) {
    if (touch.IsOver()) {
        OnTouchEnd(touch);
    } else if (touch.phase != TouchPhase::Began) {
        OnTouchDrag(touch);
    } else if (!YieldsToInterface() || !Pointers::IsOverInterface(touch.finger)) {
        OnTouchBegin(touch);
    }
}

void TouchDispatcher::OnTouchBegin(const Touch& touch) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<TouchReceiverBase> receiver = camera ? HitTest(*camera, touch.position) : nullptr;
    if (!receiver) return;
    fingerIdMap[touch.finger] = receiver;
    receiver->Begin(touch);
}

void TouchDispatcher::OnTouchDrag(const Touch& touch) {
    const auto bound = fingerIdMap.find(touch.finger);
    if (bound != fingerIdMap.end() && bound->second) bound->second->Drag(touch);
}

void TouchDispatcher::OnTouchEnd(const Touch& touch) {
    const auto bound = fingerIdMap.extract(touch.finger);
    if (bound && bound.mapped()) bound.mapped()->End(touch);
}

Ref<TouchReceiverBase> TouchEventSystem3D::HitTest(const Camera& camera, Vec2 screenPoint) const {
    for (const RayHit& hit : Physics::RaycastAll(camera.ScreenToRay(screenPoint), kReach)) {
        if (auto* receiver = hit.Object().Find<TouchReciever3D>()) return receiver;
    }
    return nullptr;
}

Ref<TouchReceiverBase> Dev::TouchEventSystem::HitTest(const Camera& camera, Vec2 screenPoint) const {
    for (const Ref<Collider2D>& collider : FlatCollidersAt(camera, screenPoint)) {
        if (auto* receiver = collider->Object().Find<TouchReciever>()) return receiver;
    }
    return nullptr;
}

Ref<TouchReceiverBase> InteractiveCore::TouchEventSystem::HitTest(const Camera& camera,
                                                                  Vec2 screenPoint) const {
    const std::vector<Ref<Collider2D>> colliders = FlatCollidersAt(camera, screenPoint);
    return colliders.empty() ? nullptr : colliders.front()->Object().Find<TouchReciever>();
}

MIBBO_REGISTER(TouchEventSystem3D);
MIBBO_REGISTER(Dev::TouchEventSystem);
MIBBO_REGISTER_AS(InteractiveCore::TouchEventSystem, "InteractiveTouchEventSystem");

}  // namespace mibbo::framework
