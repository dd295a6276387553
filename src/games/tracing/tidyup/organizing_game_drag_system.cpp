/*
 * Turns the first touch into a pick, a carry and a drop, and reports placements and misses to the
 * game's manager. OnUpdate feeds HandleTouch, which calls TryPick and BeginHold when a touch
 * begins, UpdateHold while it moves and EndHold when it ends. The piece in between is kept in
 * holding, with the grab offset and start pose that BeginHold records for the later steps. EndHold
 * then chooses by the piece's gameType between a slot, a swap and the way home. The slot index
 * built in OnCreate must exist before a drop, because drops look up slots by the piece's slotId.
 */
#include "games/tracing/tidyup/organizing_game_drag_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "games/tracing/tidyup/organization_game_manager.h"
#include "games/tracing/tidyup/toy/carpet_ctrl.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(OrganizingGameDragSystem);

namespace {

constexpr float kSnapSeconds = 0.12f;
constexpr float kReturnSeconds = 0.15f;
constexpr float kThrowSeconds = 0.3f;
/// A carried piece rides a little above the finger's point.
constexpr float kRaise = 0.02f;

// Distances are compared as squares, which keeps their order and needs no square root.
template <class V>
float LengthSquared(V v) {
    return glm::dot(v, v);
}

}  // namespace

void AxisLock::Describe(Fields<AxisLock>& fields) {
    fields("x", &AxisLock::x);
    fields("y", &AxisLock::y);
    fields("z", &AxisLock::z);
}

void ToolPickData::Describe(Fields<ToolPickData>& fields) {
    fields("name", &ToolPickData::name);
    fields("tool", &ToolPickData::tool);
    fields("eulerOffset", &ToolPickData::eulerOffset);
    fields("scale", &ToolPickData::scale);
}

void OrganizingGameDragSystem::Describe(Fields<OrganizingGameDragSystem>& fields) {
    fields("mode", &OrganizingGameDragSystem::mode);
    fields("board", &OrganizingGameDragSystem::board);
    fields("frameMask", &OrganizingGameDragSystem::frameMask);
    fields("lift", &OrganizingGameDragSystem::lift);
    fields("touchSlop", &OrganizingGameDragSystem::touchSlop);
    fields("edgeGuard", &OrganizingGameDragSystem::edgeGuard);
    fields("followLerp", &OrganizingGameDragSystem::followLerp);
    fields("placeFxMode", &OrganizingGameDragSystem::placeFxMode);
    fields("placeFxOffset", &OrganizingGameDragSystem::placeFxOffset);
    fields("swapRadius", &OrganizingGameDragSystem::swapRadius);
    fields("swapRotation", &OrganizingGameDragSystem::swapRotation);
    fields("swapAnimationDuration", &OrganizingGameDragSystem::swapAnimationDuration);
    fields("toolPickData", &OrganizingGameDragSystem::toolPickData);
    fields("pickOverwrite", &OrganizingGameDragSystem::pickOverwrite);
    fields("pickUseLocal", &OrganizingGameDragSystem::pickUseLocal);
    fields("pickOverwriteScale", &OrganizingGameDragSystem::pickOverwriteScale);
    fields("lockCameraMode", &OrganizingGameDragSystem::lockCameraMode);
    fields("cameraModeFixed", &OrganizingGameDragSystem::cameraModeFixed);
    fields("floorObject", &OrganizingGameDragSystem::floorObject);
    fields("isFloorYSet", &OrganizingGameDragSystem::isFloorYSet);
    fields("dragParent", &OrganizingGameDragSystem::dragParent);
}

// A missing board passes here, because OnCreate looks for one in the scene. Camera-plane mode
// needs none.
void OrganizingGameDragSystem::Check() const {
    if (mode == DragMode::BoardPlane && board && !board->Object().Get<BoxCollider>())
        throw DataError("the board needs a BoxCollider: it is the box that pieces are kept within");
}

void OrganizingGameDragSystem::OnCreate() {
    I = this;
    candrag = true;
    InitSlot();
    if (mode == DragMode::BoardPlane && !board) board = Scenes::Find<BoardZone>();
    framesCache = Scenes::FindAll<Frame3D>();
    if (floorObject) {
        const Ref<Renderer> renderer = floorObject->Get<Renderer>();
        // The floor's height is the top of its rendered bounds, or the object's own height if it
        // has no renderer.
        floorBoundY = renderer ? renderer->WorldBounds().max.y : floorObject->Position().y;
    }
}

void OrganizingGameDragSystem::OnDestroy() {
    // Clears the shared instance only if it is still this one, so a newer system that has taken
    // its place stays registered.
    if (I == this) I = nullptr;
}

// OnUpdate tests candrag before anything else that matters here, so neither touches nor the idle
// check run after this. Only OnCreate sets it back to true.
void OrganizingGameDragSystem::GameEnd() {
    dragging = false;
    candrag = false;
}

void OrganizingGameDragSystem::InitSlot() {
    // A filled index is kept as it is. If no slot was found, a later call searches again.
    if (!slotsById.empty()) return;
    allSlots = Scenes::FindAll<Slot3D>();
    // Several slots may share an id, and a piece of that id can go into any of them.
    for (const Ref<Slot3D>& slot : allSlots) slotsById[slot->slotId].push_back(slot);
}

void OrganizingGameDragSystem::OnUpdate() {
    const Ref<OrganizationGameManager> manager = OrganizationGameManager::Instance();
    // HandleTouch and the drop methods dereference the manager without testing it, so this check
    // has to come first.
    if (!manager || manager->IsPopupShown() || !candrag) return;
    HandleTouch();
    manager->CheckIdleAndPlayMotivation();
}

// Only touch 0 is read. The idle timer is paused on each frame with a touch, and the branches
// below reset it except while a piece has just been picked or is being carried, or when a touch
// that began inside the guard picks nothing.
void OrganizingGameDragSystem::HandleTouch() {
    if (Input::TouchCount() == 0) return;
    const Touch& touch = Input::GetTouch(0);
    OrganizationGameManager& manager = *OrganizationGameManager::Instance();
    manager.PauseIdleTimer();
    switch (touch.phase) {
        case TouchPhase::Began: {
            if (IsEdge(touch.position)) return manager.ResetIdleTimer();
            dragging = false;
            startPx = touch.position;
            Vec3 hitPoint{0};
            if (const Ref<Frame3D> piece = TryPick(touch.position, hitPoint)) BeginHold(*piece, hitPoint);
            return;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A piece stays put until the finger is touchSlop pixels from where it began. With 6,
            // a move of (3, 4) gives 25 against 36 and is ignored, while (6, 0) starts the drag.
            // Once dragging is set the test is skipped, so the finger may come back near its start
            // without the piece stopping.
            if (holding && (dragging || LengthSquared(touch.position - startPx) >= touchSlop * touchSlop)) {
                dragging = true;
                return UpdateHold(touch.position);
            }
            return manager.ResetIdleTimer();
        case TouchPhase::Ended:
        // A canceled touch drops the piece just as a lifted finger does, so no piece is left in
        // holding.
        case TouchPhase::Canceled: manager.ResetIdleTimer(); return EndHold();
    }
}

bool OrganizingGameDragSystem::IsEdge(Vec2 screenPos) const {
    // The guard itself is exclusive: with edgeGuard 10 on a screen 1080 wide, x from 10 to 1070
    // passes, while 9 and 1071 do not.
    return screenPos.x < edgeGuard || screenPos.y < edgeGuard || screenPos.x > Screen::Width() - edgeGuard ||
           screenPos.y > Screen::Height() - edgeGuard;
}

Ref<Frame3D> OrganizingGameDragSystem::TryPick(Vec2 screenPos, Vec3& hitPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || OrganizationGameManager::Instance()->IsPopupShown()) return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenToRay(screenPos), 100, {.layers = frameMask});
    if (!hit) return nullptr;
    // Searching the parents lets a collider on a child part pick up the whole piece.
    const Ref<Frame3D> piece = hit->Object().GetInParents<Frame3D>();
    // A piece still on its way home, or in a swap, has no place to be picked up from.
    if (!piece || piece->isLocked() || piece->IsMoving()) return nullptr;
    hitPoint = hit->point;
    // The drag plane passes through the piece and is fixed at the pick, so that UpdateHold has one
    // plane to meet for the whole carry.
    if (mode == DragMode::CameraPlane) {
        cameraPlaneNormal = -camera->Object().Forward();
        cameraPlanePoint = piece->Object().Position();
    }
    return piece;
}

// Records the pose that the rest of the drag works from. The reparenting comes first, so the
// positions and rotation read below are those the piece has under dragParent.
void OrganizingGameDragSystem::BeginHold(Frame3D& piece, Vec3 hitPoint) {
    holding = &piece;
    SceneObject& object = piece.Object();
    if (piece.gameType == Frame3D::GameType::SwapAnimation && dragParent) object.SetParent(dragParent.Get());
    // Keeps the grabbed spot under the finger instead of pulling the piece's origin there. A piece
    // at x 2 grabbed at 2.3 has offset -0.3, so a finger at 3 aims it at 2.7.
    grabOffset = object.Position() - hitPoint;
    smoothedPos = object.Position();
    dragStartRot = object.Rotation();
    dragStartPos = object.Position();
    const OrganizationGameManager& manager = *OrganizationGameManager::Instance();
    if (manager.gameType == OrganizingGameType::Toy && manager.carpetCtrl)
        manager.carpetCtrl->BeginDrag(piece);
    // The lift goes into smoothedPos alone. dragStartPos stays unlifted, because a swap partner is
    // sent to exactly that position.
    if (mode == DragMode::BoardPlane && board) smoothedPos += board->Normal() * lift;

    if (const int tool = IndexOfTool(object); tool >= 0) {
        const ToolPickData& pick = toolPickData[tool];
        const Quat turn = FromEuler(pick.eulerOffset);
        const Quat current = pickUseLocal ? object.LocalRotation() : object.Rotation();
        // Either replaces the rotation outright or applies the offset on top of the current one.
        // The offset is the left factor, so it turns about the parent's axes in local mode and the
        // world's axes otherwise.
        const Quat turned = pickOverwrite ? turn : turn * current;
        if (pickUseLocal) {
            object.SetLocalRotation(turned);
        } else {
            object.SetRotation(turned);
        }
        if (pickOverwriteScale) object.SetLocalScale(Vec3{pick.scale});
        // Read again after the turn, because MoveSmooth reapplies dragStartRot to toolbox pieces
        // on each move and would otherwise undo it.
        dragStartRot = object.Rotation();
    }
}

// Gives the first entry whose tool contains the piece, or -1 if there is none, so the order of
// toolPickData decides between overlapping entries.
int OrganizingGameDragSystem::IndexOfTool(const SceneObject& piece) const {
    for (std::size_t i = 0; i < toolPickData.size(); ++i) {
        if (toolPickData[i].tool && piece.IsWithin(*toolPickData[i].tool)) return static_cast<int>(i);
    }
    return -1;
}

void OrganizingGameDragSystem::UpdateHold(Vec2 screenPos) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenToRay(screenPos);
    if (mode == DragMode::BoardPlane) {
        if (!board) return;
        const auto distance = ray.DistanceToPlane(board->Origin(), board->Normal());
        // If the ray has no meeting point in front of it, the piece simply stays where it was for
        // this frame.
        if (!distance || *distance <= 0) return;
        // The grab offset can point off the board, so the sum is projected back onto the plane
        // before the lift is added. Clamping to the board comes last.
        const Vec3 onPlane = board->ProjectOnPlane(ray.At(*distance) + grabOffset) + board->Normal() * lift;
        return MoveSmooth(board->ClampInside(onPlane), board->Normal());
    }
    const auto distance = ray.DistanceToPlane(cameraPlanePoint, cameraPlaneNormal);
    if (!distance || *distance <= 0) return;
    Vec3 point = ray.At(*distance) + grabOffset;
    if (lockCameraMode.x) point.x = cameraModeFixed.x;
    if (lockCameraMode.y) point.y = cameraModeFixed.y;
    if (lockCameraMode.z) point.z = cameraModeFixed.z;
    // Runs after the axis locks, so the floor can still raise a piece whose y is locked.
    if (isFloorYSet) point = ApplyFloorConstraint(point);
    MoveSmooth(point, -camera->Object().Forward());
}

void OrganizingGameDragSystem::MoveSmooth(Vec3 target, Vec3 look) {
    SceneObject& object = holding->Object();
    // The share of the remaining way covered this frame, independent of frame rate. With
    // followLerp 24 and a frame of 1/60 second it is 1 - e^-0.4, about 0.33, and two frames of
    // 1/120 second leave the same remainder.
    const float t = Clamp01(1 - std::exp(-followLerp * Time::Delta()));
    // The raise is added to the target and not to smoothedPos, where it would build up frame after
    // frame.
    smoothedPos = Lerp(smoothedPos, target + kUp * kRaise, t);
    object.SetPosition(smoothedPos);
    // Toolbox pieces hold the rotation from the pick, DraggableNoMatch pieces keep whatever they
    // have, and the others turn to face along look.
    switch (holding->gameType) {
        case Frame3D::GameType::ToolboxGame: object.SetRotation(dragStartRot); break;
        case Frame3D::GameType::DraggableNoMatch: break;
        default: object.SetRotation(LookRotation(look, kUp)); break;
    }
}

// The piece's box never sinks below the top of the floor.
Vec3 OrganizingGameDragSystem::ApplyFloorConstraint(Vec3 target) const {
    const Ref<BoxCollider> box = holding->Object().Get<BoxCollider>();
    if (!box) return target;
    const SceneObject& object = holding->Object();
    const Vec3 localBottom = box->center - Vec3{0, box->size.y * 0.5f, 0};
    // The offset from the piece's origin to the middle of the box's underside, scaled and turned
    // into world space.
    const Vec3 bottom = object.Rotation() * (localBottom * object.WorldScale());
    // With the floor at 0, a target y of 0.05 and an offset of -0.2, the underside would be at
    // -0.15, so y rises by 0.15 to 0.2.
    if (floorBoundY > target.y + bottom.y) target.y += floorBoundY - (target.y + bottom.y);
    return target;
}

void OrganizingGameDragSystem::EndHold() {
    if (holding) {
        // Emptied before the outcome is handled, so CurrentHolding already answers none when the
        // manager is told. The local reference still names the piece. A tap that never became a
        // drag comes through here too and is judged where the piece stands.
        const Ref<Frame3D> piece = std::exchange(holding, nullptr);
        switch (piece->gameType) {
            case Frame3D::GameType::SwapPositions:
            case Frame3D::GameType::SwapAnimation: TryDropSwap(*piece); break;
            case Frame3D::GameType::DraggableNoMatch: piece->ResetToStart(kReturnSeconds); break;
            case Frame3D::GameType::Default:
            case Frame3D::GameType::ToolboxGame: TryDrop(*piece); break;
        }
    }
    dragging = false;
}

Ref<Slot3D> OrganizingGameDragSystem::Nearest(const Frame3D& piece, const std::vector<Ref<Slot3D>>& slots,
                                              float& distance) {
    Ref<Slot3D> nearest;
    float best = kInfinity;
    for (const Ref<Slot3D>& slot : slots) {
        const float squared = LengthSquared(piece.Object().Position() - slot->Center());
        if (squared < best) {
            best = squared;
            nearest = slot;
        }
    }
    // With no slots the result is null and the distance infinite, so callers test the slot first.
    distance = std::sqrt(best);
    return nearest;
}

// The slot must be near enough, with snapRadius itself included, and must also take the piece's
// rotation.
bool OrganizingGameDragSystem::Accepts(const Frame3D& piece, const Slot3D& slot, float distance) {
    return distance <= slot.snapRadius && slot.TakesTurn(piece.Object().Rotation());
}

// Occupied slots are removed before the nearest is sought. If a full slot of the id is 0.02 away
// and a free one 0.05, the free one is tested instead of the full one causing a miss.
void OrganizingGameDragSystem::TryDrop(Frame3D& piece) {
    std::vector<Ref<Slot3D>> free;
    if (const auto found = slotsById.find(piece.slotId); found != slotsById.end()) {
        std::ranges::copy_if(found->second, std::back_inserter(free),
                             [](const Ref<Slot3D>& slot) { return !slot->occupied; });
    }
    float distance = 0;
    const Ref<Slot3D> slot = Nearest(piece, free, distance);
    // An id without slots leaves the list empty and ends here as a miss.
    if (!slot || !Accepts(piece, *slot, distance)) return Miss(piece);

    OrganizationGameManager& manager = *OrganizationGameManager::Instance();
    piece.LockTo(*slot, kSnapSeconds);
    switch (placeFxMode) {
        case PlaceFxMode::Above:
            manager.PlayCorrectFXAbove(&slot->Object(), placeFxOffset.y, placeFxOffset.z, false);
            break;
        case PlaceFxMode::WorldOffset: manager.PlaySuccessEffect(&slot->Object(), placeFxOffset, true); break;
        case PlaceFxMode::DefaultEvent:
            manager.OnPlacedCorrectAt(manager.gameType == OrganizingGameType::TreasureChest ? nullptr : slot,
                                      true);
            break;
        case PlaceFxMode::None: break;
    }
    // Sent whichever effect mode is set, including None.
    manager.OnPlacedCorrect();
}

// When classificationResults() is true, a miss is not reported as wrong and the piece is not sent
// home from here. In the treasure chest game it is thrown away and still adds to progress.
// Otherwise the manager hears of the wrong placement and the piece returns to its start.
void OrganizingGameDragSystem::Miss(Frame3D& piece) {
    OrganizationGameManager& manager = *OrganizationGameManager::Instance();
    const Ref<CarpetCtrl> carpet = manager.gameType == OrganizingGameType::Toy ? manager.carpetCtrl : nullptr;
    if (manager.classificationResults()) {
        if (manager.gameType == OrganizingGameType::TreasureChest) {
            manager.PlayThrowSound();
            piece.ThrowAway(kThrowSeconds);
            manager.IncrementProgress(true);
        }
        if (carpet) carpet->EndMiss(piece);
        return;
    }
    manager.OnPlacedWrong();
    float distance = 0;
    // Measured before ResetToStart, while the piece is still where it was dropped. All slots count
    // here, however far and whether or not occupied.
    const Ref<Slot3D> nearest = Nearest(piece, allSlots, distance);
    // A slot of the piece's own id is not blamed for the miss.
    if (nearest && nearest->slotId != piece.slotId) nearest->PlayWrongAnimation();
    piece.ResetToStart(kReturnSeconds);
    if (carpet) carpet->EndMiss(piece);
}

void OrganizingGameDragSystem::TryDropSwap(Frame3D& piece) {
    const std::vector<Ref<Frame3D>> others = framesCache.empty() ? Scenes::FindAll<Frame3D>() : framesCache;
    Ref<Frame3D> nearest;
    float best = kInfinity;
    const Vec3 at = piece.Object().Position();
    for (const Ref<Frame3D>& other : others) {
        // A piece that is hidden, locked or has no slot is no partner: it is not in play.
        if (!other || other == &piece || !other->Object().IsActive() || other->isLocked()) continue;
        // SwapWithSlotAnimation exchanges the two pieces' slots, so the partner must have one to
        // give.
        if (piece.gameType == Frame3D::GameType::SwapAnimation && !other->slot3D) continue;
        const Vec3 apart = other->Object().Position() - at;
        // Height is left out, so the carried piece's lift does not count. A partner off by (0.06,
        // 0.3, 0.08) is 0.1 away, within a swapRadius of 0.2.
        const float squared = apart.x * apart.x + apart.z * apart.z;
        if (squared < best) {
            best = squared;
            nearest = other;
        }
    }
    if (!nearest || std::sqrt(best) > swapRadius) return Miss(piece);
    if (piece.gameType == Frame3D::GameType::SwapPositions) {
        StartRoutine(SwapWithAnimation(&piece, nearest));
    } else {
        StartRoutine(SwapWithSlotAnimation(&piece, nearest));
    }
}

Routine OrganizingGameDragSystem::SwapWithSlotAnimation(Ref<Frame3D> piece, Ref<Frame3D> target) {
    // The slots change hands first, because GiveToOwner judges each piece against the slot it
    // holds by then.
    std::swap(piece->slot3D, target->slot3D);
    GiveToOwner(*piece);
    GiveToOwner(*target);
    // Sent once for the swap, even if neither piece reached a slot of its own id.
    OrganizationGameManager::Instance()->OnPlacedCorrect();
    co_await NextFrame{};
}

void OrganizingGameDragSystem::GiveToOwner(Frame3D& piece) {
    const Ref<Slot3D> owner = piece.slot3D;
    if (!owner) return;
    if (owner->slotId == piece.slotId) {
        OrganizationGameManager& manager = *OrganizationGameManager::Instance();
        piece.LockTo(*owner, kSnapSeconds);
        // Once hidden, the piece is passed over by TryDropSwap's search for partners.
        piece.Object().SetActive(false);
        owner->PlayCorrectEffect();
        manager.PlayCorrectSound(true);
        manager.IncrementProgress(false);
        return;
    }
    owner->PlayWrongEffect();
    // A slot of another id adds no progress, and its animation runs as a routine of its own.
    StartRoutine(owner->PlayMatchAnimation(&piece));
}

// The carried piece goes to the partner's place and the partner to where the drag began. Both
// references are taken by value, so the routine keeps its own across the waits.
Routine OrganizingGameDragSystem::SwapWithAnimation(Ref<Frame3D> piece, Ref<Frame3D> target) {
    SceneObject& a = piece->Object();
    SceneObject& b = target->Object();
    const Vec3 toPosition = b.Position();
    const Quat toRotation = b.Rotation();
    // Copied before the first wait, because picking up another piece during the animation
    // overwrites dragStartPos and dragStartRot.
    const Vec3 backPosition = dragStartPos;
    const Quat backRotation = dragStartRot;
    const Vec3 pieceFrom = a.Position();
    const Vec3 targetFrom = b.Position();
    const Quat pieceTurn = a.Rotation();
    const Quat targetTurn = b.Rotation();
    piece->SetSwapping(true);
    target->SetSwapping(true);
    // A duration of zero or less skips the loop and its division, and the lines after it place
    // both pieces at once.
    for (float elapsed = 0; elapsed < swapAnimationDuration;) {
        elapsed += Time::Delta();
        const float u = Clamp01(elapsed / swapAnimationDuration);
        // Eases in and out: u of 0.25 gives about 0.16, 0.5 gives 0.5 and 1 gives 1.
        const float s = u * u * (3 - 2 * u);
        a.SetPosition(Lerp(pieceFrom, toPosition, s));
        b.SetPosition(Lerp(targetFrom, backPosition, s));
        if (swapRotation) {
            a.SetRotation(Slerp(pieceTurn, toRotation, s));
            b.SetRotation(Slerp(targetTurn, backRotation, s));
        }
        co_await NextFrame{};
    }
    a.SetPosition(toPosition);
    b.SetPosition(backPosition);
    if (swapRotation) {
        a.SetRotation(toRotation);
        b.SetRotation(backRotation);
    }
    // Both pieces get their new start positions before the swapping marks come off.
    piece->SetStartTransform(toPosition);
    target->SetStartTransform(backPosition);
    piece->SetSwapping(false);
    target->SetSwapping(false);

    OrganizationGameManager& manager = *OrganizationGameManager::Instance();
    const bool matched = IsMatchedToOwnSlot(*piece);
    // Called for what it does to the partner's slot and the progress. Its result is dropped, so
    // only the carried piece can bring up the success effect.
    IsMatchedToOwnSlot(*target);
    if (matched) manager.PlaySuccessEffect(&a, placeFxOffset, true);
    manager.OnPlacedCorrect();
}

// Besides answering, this brings the piece's lock and the progress into line with where it now
// stands. Unlike TryDrop it also considers occupied slots, so the slot the piece already holds can
// be found, and then nothing changes.
bool OrganizingGameDragSystem::IsMatchedToOwnSlot(Frame3D& piece) {
    OrganizationGameManager& manager = *OrganizationGameManager::Instance();
    const auto found = slotsById.find(piece.slotId);
    float distance = 0;
    const Ref<Slot3D> slot = found == slotsById.end() ? nullptr : Nearest(piece, found->second, distance);
    if (slot && Accepts(piece, *slot, distance)) {
        if (piece.slot3D == slot) return true;
        // A piece moving from one slot to another is taken off the count before it is added again,
        // so it is not counted twice.
        if (piece.slot3D) manager.DecrementProgress();
        if (piece.gameType == Frame3D::GameType::SwapAnimation) {
            piece.LockTo(*slot, kSnapSeconds);
        } else {
            piece.MatchedLockTo(*slot);
        }
        manager.IncrementProgress(false);
        return true;
    }
    // The piece has left the slot it held without reaching one that accepts it, so its progress is
    // taken back and it is unlocked.
    if (piece.slot3D) {
        manager.DecrementProgress();
        piece.UnLock();
    }
    return false;
}

}  // namespace mibbo::games::tidyup
