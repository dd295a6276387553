/*
 * Follows the first finger from press to release and reports it to one object. A press casts a ray
 * and remembers the touchable it meets; later moves and the release go to that same touchable,
 * even when the finger has left it, and the release forgets it. A missing camera is looked up
 * again at each press or drag, since the manager outlives scene changes.
 */
#include "rooms/touch/touch_manager.h"

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace mibbo::rooms {
namespace {

// How far along the ray a drag point lies when no collider is under the finger.
constexpr float kDistanceOverNothing = 10;

RunState<Ref<TouchManager>> instance;

}  // namespace

void TouchManager::Describe(Fields<TouchManager>& fields) {
    fields("mainCamera", &TouchManager::mainCamera);
    fields("touchableLayer", &TouchManager::touchableLayer);
    fields("maxDistance", &TouchManager::maxDistance);
    fields("showDebugRay", &TouchManager::showDebugRay);
    fields("debugRayColor", &TouchManager::debugRayColor);
    fields("OnObjectTouched", &TouchManager::OnObjectTouched);
}
MIBBO_REGISTER(TouchManager);

Ref<TouchManager> TouchManager::Instance() {
    return *instance;
}

void TouchManager::OnCreate() {
    if (*instance) {
        SetEnabled(false);
        Object().Destroy();
        return;
    }
    *instance = this;
    Object().KeepAcrossScenes();
}

void TouchManager::AssignCamera() {
    if (!mainCamera) mainCamera = Camera::Main();
}

void TouchManager::HandleInputs() {
    if (Input::TouchCount() == 0) return;
    const Touch& touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        HandleTouchDown(touch.position);
    } else if (touch.IsOver()) {
        HandleTouchUp();
    } else {
        HandleTouchDrag(touch.position);
    }
}

void TouchManager::HandleTouchDown(Vec2 screenPosition) {
    AssignCamera();
    if (!mainCamera) {
        Log::Warning("[TouchManager] mainCamera 가 설정되지 않아 터치를 처리할 수 없습니다.");
        return;
    }
    const Ray ray = mainCamera->ScreenToRay(screenPosition);
    if (showDebugRay) DrawDebugRay(ray);
    const std::optional<RayHit> hit = Physics::Raycast(ray, maxDistance, {.layers = touchableLayer});
    const Ref<ITouchable> touchable = hit ? hit->Object().Get<ITouchable>() : nullptr;
    // The nearest hit decides alone: if it has no touchable, or that one refuses, the press ends
    // here and nothing behind it is tried.
    if (!touchable || !touchable->IsTouchable()) return;

    currentTouchable = touchable;
    OnObjectTouched.Emit(hit->Object());
    // Tested again after the listeners have run, in case one of them removed the object.
    if (touchable) touchable->TakeTap(hit->point);
}

void TouchManager::HandleTouchDrag(Vec2 screenPosition) {
    if (!currentTouchable) return;
    AssignCamera();
    if (!mainCamera) {
        Log::Warning("[TouchManager] mainCamera 가 설정되지 않아 드래그를 처리할 수 없습니다.");
        return;
    }
    const Ray ray = mainCamera->ScreenToRay(screenPosition);
    // Unlike the press, this cast has no layer filter, so the drag point can lie on colliders that
    // a press would not meet.
    const std::optional<RayHit> hit = Physics::Raycast(ray);
    currentTouchable->OnTouchDrag(hit ? hit->point : ray.At(kDistanceOverNothing));
}

void TouchManager::HandleTouchUp() {
    // The binding is cleared before the call, so the object is already released while it answers.
    if (const Ref<ITouchable> released = std::exchange(currentTouchable, nullptr)) released->OnTouchUp();
}

void TouchManager::DrawDebugRay(const Ray& ray) const {
    SceneObject& line = SceneObject::Create("DebugRay");
    line.Add<LineRenderer>([&](LineRenderer& renderer) {
        renderer.points = {ray.origin, ray.At(maxDistance)};
        renderer.startWidth = renderer.endWidth = 0.02f;
        renderer.material.color = debugRayColor;
    });
    line.Destroy(1);
}

}  // namespace mibbo::rooms
