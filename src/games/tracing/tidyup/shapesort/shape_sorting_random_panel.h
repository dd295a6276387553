#pragma once

// The shape-sorting game: shape pieces ride a conveyor belt past two panels with holes; the child drags each
// piece whose shape a panel has into it. Four shapes ride the belt, but only two have a panel.

#include <vector>

#include "games/tracing/tidyup/organizing_game_drag_system.h"

namespace mibbo::games::tidyup {

enum class ShapeType {
    pr_circlepanel_Grp,
    pr_diapanel_Grp,
    pr_heartpanel_Grp,
    pr_rectpanel_Grp,
    pr_squarepanel_Grp,
    pr_starpanel_Grp,
    pr_tripanel_Grp,
};
MIBBO_ENUM(ShapeType, pr_circlepanel_Grp, pr_diapanel_Grp, pr_heartpanel_Grp, pr_rectpanel_Grp,
           pr_squarepanel_Grp, pr_starpanel_Grp, pr_tripanel_Grp);

/// One shape: its panel for either side, and its pieces.
struct ShapeInfo {
    static void Describe(Fields<ShapeInfo>& fields);

    ShapeType shapeType = ShapeType::pr_circlepanel_Grp;
    Ref<SceneObject> leftSlot;
    Ref<SceneObject> rightSlot;
    std::vector<Ref<Frame3D>> frames;
};

/// Moves the belt's places leftwards, each coming round again at the right once it has run off the left.
class ConveyorBelt final : public Component {
public:
    static void Describe(Fields<ConveyorBelt>& fields);

    /// Lays the places out from right to left, side by side, and sets the belt going.
    void SetWidth(std::vector<Ref<SceneObject>> positions);

    float beltSpeed = 0.1f;
    std::vector<Ref<SceneObject>> nodes;
    float startPos = 0;
    float resetPos = 0;
    float startOffsetX = 0.0457f;
    float resetOffsetX = 0.1265f;
    float extraSpacing = 0.1f;
    Vec3 moveDirection{-1, 0, 0};
    bool isMoving = false;

private:
    void OnFixedStep() override;
};

class ShapeSortingRandomPanel final : public Component {
public:
    static void Describe(Fields<ShapeSortingRandomPanel>& fields);

    static Ref<ShapeSortingRandomPanel> Instance() { return I; }

    /// The shapes that have a panel, the left one's first.
    std::vector<ShapeType> GetCurrentSelectedTypes() const;
    void ShowRandomPanels();
    void RandomFramePositions();
    void SetBelt();
    void HideAllPanels();

    void Check() const override;

    std::vector<ShapeInfo> shapeInfos;
    Ref<OrganizingGameDragSystem> dragSystem;
    std::vector<Ref<SceneObject>> framePos;
    std::vector<Ref<Frame3D>> activeFrames;
    Ref<ConveyorBelt> conveyorBelt;
    std::vector<ShapeInfo> currentSelectedInfos;

private:
    void OnCreate() override { I = this; }
    void OnDestroy() override {
        if (I == this) I = nullptr;
    }
    void OnStart() override;

    static inline Ref<ShapeSortingRandomPanel> I;
};

}  // namespace mibbo::games::tidyup
