#pragma once

// The finger's part in the tidy-up games: it picks the piece under the finger, carries it over the board or
// a plane facing the camera, and on release snaps it into a slot of its id, swaps it with another piece, or
// misses and sends it home. It tells the manager of every outcome.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/layers.h"
#include "games/tracing/tidyup/board_zone.h"
#include "games/tracing/tidyup/frame_3d.h"

namespace mibbo::games::tidyup {

enum class DragMode { BoardPlane, CameraPlane };
MIBBO_ENUM(DragMode, BoardPlane, CameraPlane);

/// Which success effect a snap shows.
enum class PlaceFxMode { None, DefaultEvent, WorldOffset, Above };
MIBBO_ENUM(PlaceFxMode, None, DefaultEvent, WorldOffset, Above);

struct AxisLock {
    static void Describe(Fields<AxisLock>& fields);

    bool x = false;
    bool y = false;
    bool z = false;
};

/// How a tool turns and grows as it is picked up.
struct ToolPickData {
    static void Describe(Fields<ToolPickData>& fields);

    std::string name;
    Ref<SceneObject> tool;
    /// Degrees.
    Vec3 eulerOffset{0};
    float scale = 1;
};

class OrganizingGameDragSystem final : public Component {
public:
    static void Describe(Fields<OrganizingGameDragSystem>& fields);

    static Ref<OrganizingGameDragSystem> Instance() { return I; }
    /// The piece being carried, or none.
    static Ref<Frame3D> CurrentHolding() { return I ? I->holding : nullptr; }

    /// Stops all input for the rest of the scene.
    void GameEnd();
    /// Indexes the slots that are active now, once.
    void InitSlot();

    void Check() const override;

    DragMode mode = DragMode::BoardPlane;
    Ref<BoardZone> board;
    LayerMask frameMask;
    float lift = 0.015f;
    /// Pixels.
    float touchSlop = 6;
    /// A touch that begins this close to an edge of the screen picks nothing.
    float edgeGuard = 10;
    float followLerp = 24;
    PlaceFxMode placeFxMode = PlaceFxMode::WorldOffset;
    Vec3 placeFxOffset{0, 0.002f, 0};
    float swapRadius = 0.2f;
    bool swapRotation = true;
    float swapAnimationDuration = 0.3f;
    std::vector<ToolPickData> toolPickData;
    bool pickOverwrite = false;
    bool pickUseLocal = false;
    bool pickOverwriteScale = false;
    AxisLock lockCameraMode;
    Vec3 cameraModeFixed{0};
    Ref<SceneObject> floorObject;
    float floorBoundY = 0;
    bool isFloorYSet = false;
    Ref<SceneObject> dragParent;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void HandleTouch();
    bool IsEdge(Vec2 screenPos) const;
    Ref<Frame3D> TryPick(Vec2 screenPos, Vec3& hitPoint);
    void BeginHold(Frame3D& piece, Vec3 hitPoint);
    void UpdateHold(Vec2 screenPos);
    void MoveSmooth(Vec3 target, Vec3 look);
    Vec3 ApplyFloorConstraint(Vec3 target) const;
    int IndexOfTool(const SceneObject& piece) const;
    void EndHold();
    void TryDrop(Frame3D& piece);
    void TryDropSwap(Frame3D& piece);
    void Miss(Frame3D& piece);
    /// The nearest, by its centre, of the slots given; the earlier of two as near.
    static Ref<Slot3D> Nearest(const Frame3D& piece, const std::vector<Ref<Slot3D>>& slots, float& distance);
    static bool Accepts(const Frame3D& piece, const Slot3D& slot, float distance);
    bool IsMatchedToOwnSlot(Frame3D& piece);
    Routine SwapWithAnimation(Ref<Frame3D> piece, Ref<Frame3D> target);
    Routine SwapWithSlotAnimation(Ref<Frame3D> piece, Ref<Frame3D> target);
    /// The piece's new owner takes it: for good if it is its own, else to hold until it is swapped again.
    void GiveToOwner(Frame3D& piece);

    static inline Ref<OrganizingGameDragSystem> I;

    Ref<Frame3D> holding;
    Vec3 grabOffset{0};
    Vec3 smoothedPos{0};
    Vec2 startPx{0};
    bool dragging = false;
    bool candrag = true;
    Quat dragStartRot = kNoRotation;
    Vec3 dragStartPos{0};
    std::vector<Ref<Slot3D>> allSlots;
    std::map<int, std::vector<Ref<Slot3D>>> slotsById;
    Vec3 cameraPlaneNormal{0};
    Vec3 cameraPlanePoint{0};
    std::vector<Ref<Frame3D>> framesCache;
};

}  // namespace mibbo::games::tidyup
