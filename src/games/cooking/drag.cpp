/*
 * Turns the pointer into movement of a rigid body, once a frame from OnUpdate. A drag passes from
 * TryStartDrag through HandleDragMovement to EndDrag, while a click sets clickTargetPosition and
 * MoveToTarget glides there over the following frames. Both paths find the pointer on a level
 * plane, keep that point within the screen and z limits, and let WithFrozenAxes have the last word
 * before the body moves. Derived tools take part through the Handle hooks.
 */
#include "games/cooking/drag.h"

#include <algorithm>
#include <cctype>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "shell/common/common_utilities.h"

namespace mibbo::games::cooking {

namespace {

constexpr float kPickDistance = 100;
/// Moves shorter than this need no look for what is in the way.
constexpr float kSweepBelowSquared = 0.0001f;
// A rate per second: at 60 frames a second the slide direction turns 15 / 60, a quarter of the
// way, each frame.
constexpr float kSlideTurnRate = 15;
constexpr float kSlideStep = 0.5f;
constexpr float kSlideShare = 0.6f;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

void Drag::Describe(Fields<Drag>& fields) {
    fields("dragType", &Drag::dragType);
    fields("dragSpeed", &Drag::dragSpeed);
    fields("rb", &Drag::rb);
    fields("targetCamera", &Drag::targetCamera);
    fields("canDrag", &Drag::canDrag);
    fields("heightAdjustmentSpeed", &Drag::heightAdjustmentSpeed);
    fields("_collider", &Drag::_collider);
    fields("enableZMaxConstraint", &Drag::enableZMaxConstraint);
    fields("enableZMixConstraint", &Drag::enableZMixConstraint);
    fields("maxZValue", &Drag::maxZValue);
    fields("minZValue", &Drag::minZValue);
    fields("clickMoveSpeed", &Drag::clickMoveSpeed);
    fields("arrivalThreshold", &Drag::arrivalThreshold);
    fields("clickPositionOffset", &Drag::clickPositionOffset);
    fields("border", &Drag::border);
}

void Drag::OnStart() {
    if (!targetCamera) targetCamera = Camera::Main();
}

void Drag::OnDisable() {
    // A glide is dropped here without HandleEndDrag. isDragging stays as it is, and OnUpdate ends
    // that drag when it next finds the pointer up.
    isMovingToTarget = false;
}

Camera* Drag::CameraOrMain() {
    if (!targetCamera) targetCamera = Camera::Main();
    return targetCamera.Get();
}

void Drag::EndDrag() {
    // Cleared before the hook runs, so a tool that asks IsDragging in HandleEndDrag gets false.
    isDragging = false;
    HandleEndDrag();
}

void Drag::OnUpdate() {
    if (!canDrag) return;
    // A drag ends once its finger is up, whatever the others do, so that the next press starts afresh.
    if (isDragging && !Input::PointerHeld()) {
        EndDrag();
        return;
    }
    // A second finger pauses both kinds of movement without ending them.
    if (Input::TouchCount() > 1) return;
    if (dragType == DragType::ClickToMove) {
        HandleClickToMove();
        return;
    }
    if (Input::PointerPressed() && !shell::CommonUtilities::IsPointerOverUI()) TryStartDrag();
    if (Input::PointerHeld() && isDragging) HandleDragMovement();
}

std::optional<Vec3> Drag::PointerOnLevel(float height) const {
    if (!targetCamera) return std::nullopt;
    const Ray ray = targetCamera->ScreenToRay(Input::PointerPosition());
    const std::optional<float> distance = ray.DistanceToPlane(Vec3{0, height, 0}, kUp);
    if (!distance || *distance <= 0) return std::nullopt;
    return ray.At(*distance);
}

Vec3 Drag::KeptOnScreen(Vec3 point) const {
    Vec3 screen = targetCamera->WorldToScreen(point);
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // std::max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow. A screen 80 wide with a border of 50 gives 50 and 50, not 50 and 30.
    screen.x = std::clamp(screen.x, border, std::max(border, width - border));
    screen.y = std::clamp(screen.y, border, std::max(border, height - border));
    return targetCamera->ScreenToWorld(screen);
}

Vec3 Drag::WithinZLimits(Vec3 point) const {
    if (enableZMaxConstraint) point.z = std::min(point.z, maxZValue);
    // Applied last, so the minimum wins if the limits cross. With both switched on at their
    // defaults of 15, z is held at 15.
    if (enableZMixConstraint) point.z = std::max(point.z, minZValue);
    return point;
}

Vec3 Drag::WithFrozenAxes(Vec3 to) const {
    if (!rb) return to;
    const Vec3 at = rb->Object().Position();
    if (rb->freezePosition.x) to.x = at.x;
    if (rb->freezePosition.y) to.y = at.y;
    if (rb->freezePosition.z) to.z = at.z;
    return to;
}

void Drag::TryStartDrag() {
    Camera* camera = CameraOrMain();
    if (!camera) return;
    const std::optional<RayHit> hit =
        Physics::Raycast(camera->ScreenToRay(Input::PointerPosition()), kPickDistance);
    if (!hit || !hit->Object().IsWithin(Object())) return;
    isDragging = true;
    HandleBeginDrag();
    originalDragPlaneY = dragPlaneY = Object().Position().y;
    // The offset keeps the tool from jumping under the finger: picked up at x 2 with the finger at
    // 1.7, it keeps 0.3, and a finger at 3.7 aims it at 4.
    if (const std::optional<Vec3> under = PointerOnLevel(dragPlaneY))
        dragOffset = Object().Position() - *under;
}

void Drag::HandleDragMovement() {
    const std::optional<Vec3> under = PointerOnLevel(dragPlaneY);
    // A point from PointerOnLevel also proves that targetCamera is set, which KeptOnScreen relies
    // on.
    if (!under || !rb) return;
    Vec3 target = WithinZLimits(KeptOnScreen(*under + dragOffset));
    const Vec3 at = rb->Object().Position();
    // The two heights start equal, so this changes nothing until they differ; then the gap closes
    // by 8 / 60 of itself each frame at 60 frames a second.
    dragPlaneY += (originalDragPlaneY - dragPlaneY) * Clamp01(Time::Delta() * heightAdjustmentSpeed);
    const Vec3 delta{target.x - at.x, dragPlaneY - at.y, target.z - at.z};
    const float length = glm::length(delta);
    // Besides saving a sweep, the test keeps length above zero for the division below. The limit
    // is squared, so it stands for a distance of 0.01.
    if (length * length > kSweepBelowSquared && _collider) {
        const Ray path{at, delta / length};
        const Vec3 half = GetColliderSize() / 2.f;
        QueryFilter filter;
        filter.triggers = false;
        if (const std::optional<RayHit> hit =
                Physics::SweepBox(path, half, Object().Rotation(), length, filter);
            hit && hit->collider.Get() != _collider.Get() && !hit->Object().IsWithin(Object()) &&
            !IsAllowedOverlap(*hit->collider)) {
            // Takes out the part of the move that runs into the surface: (0.3, 0, 0.4) against a
            // normal of (-1, 0, 0) leaves (0, 0, 0.4). A head-on push leaves zero, which must not
            // be normalized.
            Vec3 slide = delta - hit->normal * glm::dot(delta, hit->normal);
            if (glm::length(slide) > 0) slide = glm::normalize(slide);
            const Vec3 turned =
                lastSlideDir + (slide - lastSlideDir) * Clamp01(Time::Delta() * kSlideTurnRate);
            lastSlideDir = glm::length(turned) > 0 ? glm::normalize(turned) : Vec3{0};
            const Vec3 slidePoint = hit->point + lastSlideDir * std::min(length, kSlideStep);
            // The target is drawn 0.6 of the way to the slide point: from x 1.3 towards 1.0 it
            // becomes 1.12. Height is left to dragPlaneY.
            target.x += (slidePoint.x - target.x) * kSlideShare;
            target.z += (slidePoint.z - target.z) * kSlideShare;
        }
    }
    // At a speed of 25 and 60 frames a second this is about 0.42; frames of 0.04 seconds or longer
    // cover the whole way.
    const float share = Clamp01(Time::Delta() * dragSpeed);
    rb->MoveTo(WithFrozenAxes(at + (Vec3{target.x, dragPlaneY, target.z} - at) * share));
    HandleDragging();
}

void Drag::HandleClickToMove() {
    if (Input::PointerPressed() && !shell::CommonUtilities::IsPointerOverUI() && CameraOrMain()) {
        const float height = Object().Position().y;
        if (const std::optional<Vec3> under = PointerOnLevel(height)) {
            const Vec3 kept = WithinZLimits(KeptOnScreen(*under));
            // The offset is added after the limits, so it is not itself limited. Its y is unused,
            // as the tool keeps its height.
            clickTargetPosition = {kept.x + clickPositionOffset.x, height, kept.z + clickPositionOffset.z};
            isMovingToTarget = true;
            HandleClickDrag();
        }
    }
    if (isMovingToTarget && rb) MoveToTarget(clickTargetPosition);
}

void Drag::MoveToTarget(Vec3 target) {
    if (!rb) {
        isMovingToTarget = false;
        return;
    }
    const Vec3 at = rb->Object().Position();
    // Arrival sets the body on the target itself and clears the flag before the hook, so the glide
    // is over by the time HandleEndDrag runs.
    if (glm::length(Vec2{target.x - at.x, target.z - at.z}) <= arrivalThreshold) {
        rb->MoveTo(WithFrozenAxes(target));
        isMovingToTarget = false;
        HandleEndDrag();
        return;
    }
    const Vec3 way = target - at;
    // The cap prevents overshooting: a step is 10 / 60, about 0.17, or the remaining way if
    // shorter. The way cannot be zero here, since its flat part exceeds arrivalThreshold.
    const float step = std::min(clickMoveSpeed * Time::Delta(), glm::length(way));
    rb->MoveTo(WithFrozenAxes(at + glm::normalize(way) * step));
    HandleDragging();
}

bool Drag::IsAllowedOverlap(const Collider& collider) const {
    const std::string name = Lower(collider.Object().Name());
    return std::ranges::any_of(allowedOverlapNames, [&](const std::string& allowed) {
        // An empty entry is skipped because it would be found in every name. "KitchenTable"
        // passes, as its lower-cased form holds "table".
        return !allowed.empty() && name.find(Lower(allowed)) != std::string::npos;
    });
}

Vec3 Drag::GetColliderSize() const {
    if (!_collider) return Vec3{0};
    if (const auto* box = dynamic_cast<const BoxCollider*>(_collider.Get()))
        return box->size * _collider->Object().WorldScale();
    return _collider->WorldBounds().Size();
}

}  // namespace mibbo::games::cooking
