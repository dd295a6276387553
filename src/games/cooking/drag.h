#pragma once

// The base of every tool of the kitchen that the finger moves: the pieces, the knife, the vessels and the
// spoon. It turns the first finger into one of two movements and tells the tool through its hooks:
//
// - a drag: a press on the tool picks it up, the tool follows the finger over the level at which it was
//   picked up, stays `border` pixels inside the screen and within its z limits, slides along what is solid,
//   and is dropped when the finger lifts;
// - with `ClickToMove`, a press anywhere sets a point on the tool's level, and the tool glides there at
//   `clickMoveSpeed`; arriving counts as the end of a drag.
//
// It moves the tool only through its rigid body, keeping the axes that the body freezes, and holds no rules
// of the game: the tools decide in their hooks what a pick-up, a step or a drop means.

#include <array>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace mibbo::games::cooking {

enum class DragType { Ingredient, Knife, Spoon, Pan, ClickToMove };
MIBBO_ENUM(DragType, Ingredient, Knife, Spoon, Pan, ClickToMove);

class Drag : public Component {
public:
    static void Describe(Fields<Drag>& fields);

    /// Ends a drag from outside, as a release would.
    void EndDrag();
    bool IsDragging() const { return isDragging; }
    bool IsMovingToTarget() const { return isMovingToTarget; }
    /// The lower-cased name holds one of `allowedOverlapNames`.
    bool IsAllowedOverlap(const Collider& collider) const;
    /// In the world: a box's size times the tool's scale, else twice the extents of its bounds.
    Vec3 GetColliderSize() const;

    DragType dragType = DragType::Ingredient;
    /// Each frame the body covers this many times the frame's length of the way left, at most all of it.
    float dragSpeed = 25;
    Ref<RigidBody> rb;
    Ref<Camera> targetCamera;
    /// Off, the tool takes no input at all; a drag under way freezes where it is.
    bool canDrag = false;
    std::array<std::string, 7> allowedOverlapNames{"table",        "chopboard", "ingredient", "mouth",
                                                   "kitchenknife", "edge",      "container"};
    float heightAdjustmentSpeed = 8;
    /// Its box is swept to find what is in the way.
    Ref<Collider> _collider;
    bool enableZMaxConstraint = false;
    bool enableZMixConstraint = false;
    float maxZValue = 15;
    float minZValue = 15;
    float clickMoveSpeed = 10;
    /// Apart along x and z only.
    float arrivalThreshold = 0.1f;
    Vec3 clickPositionOffset{0};
    /// Pixels of the screen's edge that the tool may not enter.
    float border = 50;

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    virtual void HandleClickDrag() {}
    /// Before the drag's level is taken, so the tool may still be lifted.
    virtual void HandleBeginDrag() {}
    virtual void HandleDragging() {}
    virtual void HandleEndDrag() {}

    void TryStartDrag();
    void HandleDragMovement();
    void HandleClickToMove();
    void MoveToTarget(Vec3 target);
    /// Where the finger's ray meets the level `height`; nothing when it runs along it or meets it behind.
    std::optional<Vec3> PointerOnLevel(float height) const;
    /// Kept `border` pixels inside the screen, at the same depth.
    Vec3 KeptOnScreen(Vec3 point) const;
    Vec3 WithinZLimits(Vec3 point) const;
    /// `to` with the axes that the body freezes kept where the body is.
    Vec3 WithFrozenAxes(Vec3 to) const;

    bool isDragging = false;
    bool isMovingToTarget = false;
    Vec3 dragOffset{0};
    float dragPlaneY = 0;
    float originalDragPlaneY = 0;
    Vec3 clickTargetPosition{0};
    Vec3 lastSlideDir{0};

private:
    Camera* CameraOrMain();
};

}  // namespace mibbo::games::cooking
