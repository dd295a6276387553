#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "games/tracing/tidyup/slot_3d.h"

namespace mibbo::games::tidyup {

/// A piece that the child carries to its slot, and everything that moves it by itself: the snaps into a
/// slot, back home and away. Each move is a routine of the piece, and a new one stops the one before.
class Frame3D final : public Component {
public:
    /// How the drag system treats it.
    enum class GameType {
        /// Turns to the carrying plane; dropped, it is tried on its slots.
        Default,
        /// Keeps the turn it was picked up with.
        ToolboxGame,
        /// Keeps its own turn, and always goes home when let go.
        DraggableNoMatch,
        /// Trades places with the nearest piece.
        SwapPositions,
        /// Trades owners with the nearest piece.
        SwapAnimation,
    };

    static void Describe(Fields<Frame3D>& fields);

    bool isLocked() const { return locked; }
    /// Stored start parts are replaced only where given.
    void SetStartTransform(std::optional<Vec3> position, std::optional<Quat> rotation = {},
                           std::optional<Vec3> scale = {});
    Vec3 StartPosition() const { return startPos; }
    /// Locking a piece that never matches sends it home as well.
    void SetLuckState(bool isLocked);

    /// Counts it into the slot, locks it and snaps it there in `t` seconds.
    void LockTo(Slot3D& slot, float t);
    /// Counts it into the slot where it stands, without moving or locking it.
    void MatchedLockTo(Slot3D& slot);
    void UnLock();
    void ResetToStart(float t);
    /// Flies it off to the side of the screen that it is on, shrinking, and hides it.
    void ThrowAway(float t);
    void PlayEndAnimator();
    /// On its way home, or trading places: not to be picked up until it is there.
    bool IsMoving() const { return swapping || homeward.IsRunning(); }
    void SetSwapping(bool on) { swapping = on; }

    GameType gameType = GameType::Default;
    int slotId = 0;
    /// A snap into a slot keeps the piece's own turn rather than take the slot's.
    bool keepPickRotation = true;
    /// Its start pose and snaps are in its parent's space, and it becomes a child of its slot.
    bool useLocal = false;
    Ref<Slot3D> slot3D;
    Ref<SceneObject> throwLeftTarget;
    Ref<SceneObject> throwRightTarget;
    Ref<Animator> animator;
    std::string endAnimationName;

private:
    void OnCreate() override;

    Routine Snap(Vec3 position, Quat rotation, float d, Vec3 scale);
    Routine LocalSnap(Vec3 position, Quat rotation, float d, Vec3 scale);
    Routine SnapStep(std::vector<Ref<SceneObject>> waypoints, bool isCtrlScale, float d, Vec3 scale);
    Routine ThrowSnap(Vec3 position, Quat rotation, float t, Vec3 scale);

    bool locked = false;
    bool swapping = false;
    RoutineHandle homeward;
    Vec3 startPos{0};
    Quat startRot = kNoRotation;
    Vec3 startScale{1};
};
MIBBO_ENUM(Frame3D::GameType, Default, ToolboxGame, DraggableNoMatch, SwapPositions, SwapAnimation);

}  // namespace mibbo::games::tidyup
