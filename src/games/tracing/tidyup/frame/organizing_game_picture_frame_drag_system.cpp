/*
 * Turns the first touch into a pick, a carry and a drop, and then runs the manager's idle clock,
 * once a frame. Pick stores the piece and its offset from the finger, Carry places the piece from
 * them, and Drop decides where it ends up. On a hit the order is LockTo, PlaySuccessEffect,
 * OnPlacedCorrect, because the last reads the slot state and the count that the first two change.
 */
#include <map>
#include <vector>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "games/tracing/tidyup/board_zone.h"
#include "games/tracing/tidyup/organization_game_manager.h"

namespace mibbo::games::tidyup {

/// The plainer finger of the picture-frame game: a picture slides over the wall under the finger, facing
/// out of it, and is hung on the nearest free hook of its id or goes back to where it leant. It neither
/// smooths, swaps nor sorts, and goes on taking touches after the end: the manager locks the pictures then.
class OrganizingGamePictureFrameDragSystem final : public Component {
public:
    static void Describe(Fields<OrganizingGamePictureFrameDragSystem>& fields) {
        fields("board", &OrganizingGamePictureFrameDragSystem::board);
        fields("frameMask", &OrganizingGamePictureFrameDragSystem::frameMask);
        fields("lift", &OrganizingGamePictureFrameDragSystem::lift);
        fields("touchSlop", &OrganizingGamePictureFrameDragSystem::touchSlop);
        fields("edgeGuard", &OrganizingGamePictureFrameDragSystem::edgeGuard);
    }

    // An empty board passes, as OnCreate then looks for one in the scene.
    void Check() const override {
        if (board && !board->Object().Get<BoxCollider>())
            throw DataError("the board needs a BoxCollider: it is the box that pictures are kept within");
    }

private:
    void OnCreate() override {
        if (!board) board = Scenes::Find<BoardZone>();
        // Hooks hidden now may be shown later, so they are known from the start.
        for (const Ref<Slot3D>& slot : Scenes::FindAll<Slot3D>(Inactive::Include))
            slotsById[slot->slotId].push_back(slot);
    }

    // The touch is handled before the clock, so a touch zeroes the idle time before this frame's
    // share is added. While the popup is shown neither runs, and a held piece stays held.
    void OnUpdate() override {
        const Ref<OrganizationGameManager> manager = OrganizationGameManager::Instance();
        if (!manager || manager->IsPopupShown()) return;
        HandleTouch(*manager);
        manager->CheckIdleAndPlayMotivation();
    }

    void HandleTouch(OrganizationGameManager& manager) {
        if (Input::TouchCount() == 0) return;
        const Touch& touch = Input::GetTouch(0);
        manager.PauseIdleTimer();
        switch (touch.phase) {
            case TouchPhase::Began:
                if (IsEdge(touch.position)) return manager.ResetIdleTimer();
                startPx = touch.position;
                dragging = false;
                return Pick(touch.position);
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // With a slop of 6, a finger that went from (100, 100) to (104, 103) has moved 5
                // and carries nothing yet; at (106, 108) it has moved 10 and the drag begins. From
                // then on `dragging` keeps it going, even back at the start point.
                if (holding && (dragging || glm::distance(touch.position, startPx) >= touchSlop)) {
                    dragging = true;
                    return Carry(touch.position);
                }
                return manager.ResetIdleTimer();
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // A tap within the slop ends here too, so an unmoved piece is tried on its hooks
                // from where it stands. A cancelled touch counts as a drop.
                if (const Ref<Frame3D> piece = std::exchange(holding, nullptr)) Drop(*piece, manager);
                dragging = false;
                return manager.ResetIdleTimer();
        }
    }

    // With a guard of 10 on a screen 1000 wide, x from 10 to 990 is accepted, ends included. Only
    // a touch's start is tested, so a drag may run on into the margin.
    bool IsEdge(Vec2 p) const {
        return p.x < edgeGuard || p.y < edgeGuard || p.x > Screen::Width() - edgeGuard ||
               p.y > Screen::Height() - edgeGuard;
    }

    void Pick(Vec2 screenPos) {
        const Ref<Camera> cam = Camera::Main();
        if (!cam) return;
        const auto hit = Physics::Raycast(cam->ScreenToRay(screenPos), 100, {.layers = frameMask});
        if (!hit) return;
        const Ref<Frame3D> piece = hit->Object().GetInParents<Frame3D>();
        // A piece on its way home is refused, or its routine and the finger would both set its
        // position.
        if (!piece || piece->isLocked() || piece->IsMoving()) return;
        holding = piece;
        // Kept so that the piece doesn't jump to centre itself under the finger.
        grabOffset = piece->Object().Position() - hit->point;
    }

    void Carry(Vec2 screenPos) {
        const Ref<Camera> cam = Camera::Main();
        if (!cam || !board) return;
        const Ray ray = cam->ScreenToRay(screenPos);
        const auto distance = ray.DistanceToPlane(board->Origin(), board->Normal());
        // No point of the wall lies ahead along the ray, so the piece stays where it last was.
        if (!distance || *distance <= 0) return;
        // The grab offset can have a part that points out of the wall, so the sum is projected
        // before the lift is added.
        const Vec3 onPlane = board->ProjectOnPlane(ray.At(*distance) + grabOffset) + board->Normal() * lift;
        SceneObject& object = holding->Object();
        object.SetPosition(board->ClampInside(onPlane));
        object.SetRotation(LookRotation(board->Normal(), board->Object().Up()));
    }

    void Drop(Frame3D& piece, OrganizationGameManager& manager) {
        Ref<Slot3D> nearest;
        float best = kInfinity;
        if (const auto found = slotsById.find(piece.slotId); found != slotsById.end()) {
            for (const Ref<Slot3D>& slot : found->second) {
                const float distance = glm::distance(piece.Object().Position(), slot->Object().Position());
                if (!slot->occupied && distance < best) {
                    best = distance;
                    nearest = slot;
                }
            }
        }
        // Only the nearest free hook is tried, against its own radius: if it lies 0.3 away with a
        // radius of 0.2, the piece goes home even if a farther hook has a wider one.
        if (nearest && best <= nearest->snapRadius && nearest->TakesTurn(piece.Object().Rotation())) {
            piece.LockTo(*nearest, 0.12f);
            manager.PlaySuccessEffect(&nearest->Object(), Vec3{0.1f, 0, 0}, true);
            manager.OnPlacedCorrect();
            return;
        }
        piece.ResetToStart(0.15f);
        manager.OnPlacedWrong();
    }

    Ref<BoardZone> board;
    LayerMask frameMask;
    float lift = 0.01f;
    /// Pixels.
    float touchSlop = 6;
    float edgeGuard = 10;
    Ref<Frame3D> holding;
    Vec3 grabOffset{0};
    // Filled once, in OnCreate; a piece whose id has no entry goes home when dropped.
    std::map<int, std::vector<Ref<Slot3D>>> slotsById;
    Vec2 startPx{0};
    bool dragging = false;
};

MIBBO_REGISTER(OrganizingGamePictureFrameDragSystem);

}  // namespace mibbo::games::tidyup
