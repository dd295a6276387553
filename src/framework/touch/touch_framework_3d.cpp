#include "framework/touch/touch_framework_3d.h"

#include "engine/physics/physics.h"

namespace mibbo::framework {

namespace {

/// From when it stops following until it drops.
constexpr float kDropGraceSeconds = 0.2f;

Vec2 FirstTouchOr(Vec2 fallback) {
    return Input::TouchCount() > 0 ? Input::GetTouch(0).position : fallback;
}

}  // namespace

void TouchFramework3D::Describe(Fields<TouchFramework3D>& fields) {
    fields("positionTimeout", &TouchFramework3D::positionTimeout);
    fields("positionCompareThreshold", &TouchFramework3D::positionCompareThreshold);
}

void TouchFramework3D::OnStart() {
    MainCam = Camera::Main();
    nowTouch = false;
    LstBasketTrans.clear();
    TouchEventSetting();
}

void TouchFramework3D::TouchEventSetting() {
    TouchReciever = Object().Get<TouchReciever3D>();
    TouchReciever->SetOnTouchBegin(this, &TouchFramework3D::HandleBegin)
        .SetOnTouchDrag(this, &TouchFramework3D::HandleDrag)
        .SetOnTouchEnd(this, &TouchFramework3D::HandleEnd);
}

void TouchFramework3D::HandleBegin(const Touch& touch) {
    if (!TouchReciever->isActive || nowTouch) return;
    nowTouch = true;
    nowDragging = true;
    lastPositionTime = Time::Now();
    dragRecordedPos = touchRecordedPos = FirstTouchOr(touch.position);

    // Those of the last touch are still waiting if this one followed at once.
    sampling.Stop();
    watching.Stop();
    sampling = StartRoutine(DragPosDetecteCor());
    watching = StartRoutine(DragTimeOutCor());
    TouchBeginCustom();
}

void TouchFramework3D::HandleDrag(const Touch& touch) {
    if (TouchReciever->isActive && MainCam && nowDragging) DragCustom(touch);
}

void TouchFramework3D::HandleEnd(const Touch&) {
    if (!TouchReciever->isActive) return;
    TouchEndCustom();
    dragTimeOut = false;
    nowTouch = false;
}

void TouchFramework3D::TouchBeginCustom() {
    if (!MainCam) MainCam = Camera::Main();
    const Ray ray = MainCam->ScreenToRay(FirstTouchOr(Input::PointerPosition()));
    const Vec3 position = Object().Position();

    std::optional<Vec3> grabbed =
        TryRaycastExcluding(ray, Object().GetAllInChildren<Collider>(Inactive::Include));
    if (!grabbed) {
        const std::optional<float> distance = ray.DistanceToPlane(position, MainCam->Object().Forward());
        grabbed = distance ? ray.At(*distance) : position;
    }
    dragDepth = glm::distance(MainCam->Object().Position(), *grabbed);
    dragOffset = position - *grabbed;
}

std::optional<Vec3> TouchFramework3D::TryRaycastExcluding(const Ray& ray,
                                                          const std::vector<Ref<Collider>>& excluded) {
    for (const RayHit& hit :
         Physics::RaycastAll(ray, kInfinity, {.layers = LayerMask::All(), .triggers = false})) {
        if (std::ranges::find(excluded, hit.collider) == excluded.end()) return hit.point;
    }
    return std::nullopt;
}

void TouchFramework3D::DragCustom(const Touch&) {
    Object().SetPosition(MainCam->ScreenToWorld({Input::PointerPosition(), dragDepth}) + dragOffset);
}

void TouchFramework3D::TouchEndCustom() {
    // A target that is destroyed leaves without an exit.
    std::erase_if(LstBasketTrans, [](const Ref<SceneObject>& target) { return !target; });
    if (LstBasketTrans.empty()) return ResetPos();
    NearObjectTrans = CheckDistance();
    CheckCorrect(NearObjectTrans);
}

void TouchFramework3D::OnTriggerEnter(Collider& other) {
    LstBasketTrans.emplace_back(other.Object());
}

void TouchFramework3D::OnTriggerExit(Collider& other) {
    const auto listed = std::ranges::find(LstBasketTrans, Ref<SceneObject>(other.Object()));
    if (listed != LstBasketTrans.end()) LstBasketTrans.erase(listed);
}

Ref<SceneObject> TouchFramework3D::CheckDistance() {
    if (!NearObjectTrans) NearObjectTrans = LstBasketTrans.at(0);
    const auto distanceTo = [&](const Ref<SceneObject>& target) {
        return glm::distance(Vec2(target->Position()), Vec2(Object().Position()));
    };
    Ref<SceneObject> best = NearObjectTrans;
    for (const Ref<SceneObject>& target : LstBasketTrans) {
        if (target && distanceTo(target) < distanceTo(best)) best = target;
    }
    return best;
}

void TouchFramework3D::ActiveTouch(bool active) {
    TouchReciever->isActive = active;
    if (active) {
        LstBasketTrans.clear();
        NearObjectTrans = nullptr;
    } else {
        nowTouch = nowDragging = dragTimeOut = TouchReciever->isTouchBegan = false;
    }
}

Routine TouchFramework3D::DragPosDetecteCor() {
    while (nowTouch) {
        co_await NextFrame{};
        co_await NextFrame{};
        dragRecordedPos = FirstTouchOr(dragRecordedPos);
    }
}

Routine TouchFramework3D::DragTimeOutCor() {
    co_await NextFrame{};
    while (nowTouch) {
        touchRecordedPos = FirstTouchOr(touchRecordedPos);
        const double stillSeconds = Time::Now() - lastPositionTime;
        if (glm::distance(dragRecordedPos, touchRecordedPos) >= positionCompareThreshold) {
            nowDragging = true;
            dragTimeOut = false;
            lastPositionTime = Time::Now();
        } else if (stillSeconds > positionTimeout) {
            nowDragging = false;
            if (!dragTimeOut && stillSeconds > positionTimeout + kDropGraceSeconds) {
                dragTimeOut = true;
                DragTimeOut();
            }
        }
        co_await NextFrame{};
    }
}

MIBBO_REGISTER(TouchFramework3D);

}  // namespace mibbo::framework
