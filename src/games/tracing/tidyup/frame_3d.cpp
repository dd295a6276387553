/*
 * Moves a piece by timed routines and keeps its slot's count in step. The start pose recorded at
 * creation is where ResetToStart returns it, in world or parent space as useLocal says. LockTo and
 * MatchedLockTo add the piece to a slot and UnLock takes it out again. The public moves stop
 * running routines before they start their own, since two snaps at once would both write the pose.
 */
#include "games/tracing/tidyup/frame_3d.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(Frame3D);

void Frame3D::Describe(Fields<Frame3D>& fields) {
    fields("gameType", &Frame3D::gameType);
    fields("slotId", &Frame3D::slotId);
    // A piece can be set as locked from the start; the manager's OnStart counts such pieces as
    // already placed.
    fields("isLocked", &Frame3D::locked);
    fields("keepPickRotation", &Frame3D::keepPickRotation);
    fields("useLocal", &Frame3D::useLocal);
    fields("throwLeftTarget", &Frame3D::throwLeftTarget);
    fields("throwRightTarget", &Frame3D::throwRightTarget);
    fields("animator", &Frame3D::animator);
    fields("endAnimationName", &Frame3D::endAnimationName);
}

void Frame3D::OnCreate() {
    const SceneObject& self = Object();
    startPos = useLocal ? self.LocalPosition() : self.Position();
    startRot = useLocal ? self.LocalRotation() : self.Rotation();
    startScale = self.LocalScale();
}

// The position and rotation must be in the space that useLocal selects, because ResetToStart reads
// them so.
void Frame3D::SetStartTransform(std::optional<Vec3> position, std::optional<Quat> rotation,
                                std::optional<Vec3> scale) {
    if (position) startPos = *position;
    if (rotation) startRot = *rotation;
    if (scale) startScale = *scale;
}

void Frame3D::SetLuckState(bool isLocked) {
    locked = isLocked;
    if (isLocked && gameType == GameType::DraggableNoMatch) ResetToStart(0.15f);
}

void Frame3D::LockTo(Slot3D& slot, float t) {
    slot3D = &slot;
    locked = true;
    slot.PlayCorrectAnimation();
    // An occupied slot is not counted up further. With a slotTotalNum of 3, the first two pieces
    // raise the count to 1 and 2, and the third makes the slot occupied and plays the finish
    // animation.
    if (!slot.occupied && ++slot.slotCurrentNum >= slot.slotTotalNum) {
        slot.occupied = true;
        slot.PlayMatchFinishAnimation();
    }
    StopAllRoutines();

    SceneObject& self = Object();
    // A targetScale of practically zero length means that none is set, and the piece keeps its
    // scale.
    const Vec3 scale =
        glm::dot(slot.targetScale, slot.targetScale) < 1e-10f ? self.LocalScale() : slot.targetScale;
    // The first case that fits wins: useLocal, then keepPickRotation, then the slot's waypoints.
    // As keepPickRotation is on by default, waypoints are followed only where it is switched off.
    // The new parent is set before LocalSnap, whose zero position is then the slot's origin.
    if (useLocal) {
        self.SetParent(&slot.Object());
        StartRoutine(LocalSnap(Vec3{0}, kNoRotation, t, scale));
    } else if (keepPickRotation) {
        StartRoutine(Snap(slot.Object().Position(), self.Rotation(), t, scale));
    } else if (const SnapStepInfo* way = slot.GetFramePosData(*this)) {
        StartRoutine(SnapStep(way->framePositions, way->isCtrlScale, t, scale));
    } else {
        StartRoutine(Snap(slot.Object().Position(), slot.Object().Rotation(), t, scale));
    }
}

void Frame3D::MatchedLockTo(Slot3D& slot) {
    // Gives back the old place first, so that a piece changing slots is not counted in both.
    if (slot3D) UnLock();
    slot3D = &slot;
    if (!slot.occupied && ++slot.slotCurrentNum >= slot.slotTotalNum) slot.occupied = true;
    StopAllRoutines();
}

void Frame3D::UnLock() {
    locked = false;
    if (!slot3D) return;
    Slot3D& slot = *slot3D;
    // A full slot of 2 drops to 1 here and is free again.
    slot.slotCurrentNum = std::max(slot.slotCurrentNum - 1, 0);
    if (slot.slotCurrentNum < slot.slotTotalNum) slot.occupied = false;
    slot3D = nullptr;
}

// The slot's count and slot3D are left alone; giving the place back is UnLock's work.
void Frame3D::ResetToStart(float t) {
    locked = false;
    StopAllRoutines();
    // A toy carried away from its owner goes back into the owner's hands.
    if (gameType == GameType::SwapAnimation && slot3D && slot3D->frameParent)
        Object().SetParent(slot3D->frameParent.Get());
    // Only the way home is kept in `homeward`, so IsMoving doesn't report a snap into a slot.
    homeward = StartRoutine(useLocal ? LocalSnap(startPos, startRot, t, startScale)
                                     : Snap(startPos, startRot, t, startScale));
}

void Frame3D::ThrowAway(float t) {
    locked = true;
    StopAllRoutines();
    const Ref<Camera> camera = Camera::Main();
    // Without a camera the right-hand target is taken. If the chosen target is empty, the piece
    // stays in sight, locked.
    const bool onLeft = camera && camera->WorldToScreen(Object().Position()).x < Screen::Width() / 2.f;
    const Ref<SceneObject>& target = onLeft ? throwLeftTarget : throwRightTarget;
    if (target) StartRoutine(ThrowSnap(target->Position(), target->Rotation(), t, Vec3{0}));
}

void Frame3D::PlayEndAnimator() {
    if (animator && !endAnimationName.empty()) animator->PlayFromStart(endAnimationName);
}

// Each step moves by the frame's share of `d`; the step after the last lands exactly, so a snap lasts `d`
// and one frame.
Routine Frame3D::Snap(Vec3 position, Quat rotation, float d, Vec3 scale) {
    SceneObject& self = Object();
    const Vec3 fromPosition = self.Position();
    const Quat fromRotation = self.Rotation();
    const Vec3 fromScale = self.LocalScale();
    for (float k = 0; k < 1;) {
        // With `d` at 0.12 and frames of 0.05 s, k runs through about 0.42, 0.83 and 1.25, and the
        // loop ends after three steps. A `d` of zero or less gets there in one step instead of
        // dividing by it.
        k += d > 0 ? Time::Delta() / d : 1;
        self.SetPose(Lerp(fromPosition, position, k), Slerp(fromRotation, rotation, Clamp01(k)));
        self.SetLocalScale(Lerp(fromScale, scale, k));
        co_await NextFrame{};
    }
    self.SetPose(position, rotation);
    self.SetLocalScale(scale);
}

// Working in the parent's space lets the piece follow a parent that moves during the snap.
Routine Frame3D::LocalSnap(Vec3 position, Quat rotation, float d, Vec3 scale) {
    SceneObject& self = Object();
    const Vec3 fromPosition = self.LocalPosition();
    const Quat fromRotation = self.LocalRotation();
    const Vec3 fromScale = self.LocalScale();
    for (float k = 0; k < 1;) {
        k += d > 0 ? Time::Delta() / d : 1;
        self.SetLocalPose(Lerp(fromPosition, position, k), Slerp(fromRotation, rotation, Clamp01(k)),
                          Lerp(fromScale, scale, k));
        co_await NextFrame{};
    }
    self.SetLocalPose(position, rotation, scale);
}

// `d` is the time for each waypoint, not for the whole way: three of them at 0.12 take 0.36 s and
// a few frames. Empty waypoints cost no time. The list is taken by value, so the routine keeps its
// own copy while it waits.
Routine Frame3D::SnapStep(std::vector<Ref<SceneObject>> waypoints, bool isCtrlScale, float d, Vec3 scale) {
    for (const Ref<SceneObject>& waypoint : waypoints) {
        if (!waypoint) continue;
        co_await Snap(waypoint->Position(), waypoint->Rotation(), d,
                      isCtrlScale ? waypoint->LocalScale() : scale);
    }
}

Routine Frame3D::ThrowSnap(Vec3 position, Quat rotation, float t, Vec3 scale) {
    co_await Snap(position, rotation, t, scale);
    // Hidden only after the flight, or the shrinking would not be seen.
    Object().SetActive(false);
}

}  // namespace mibbo::games::tidyup
