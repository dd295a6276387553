#pragma once

// A vegetable, or a piece of one, on the kitchen table. The shelf makes whole ones, the knife halves and
// dice. A piece is dropped onto the board or is gone; while the child picks vegetables it may be picked up
// again.

#include <string>

#include "games/cooking/drag.h"

namespace mibbo::games::cooking {

class CuttingBoardCtrl;
class Pan;

class IngredientCtrl final : public Drag {
public:
    static void Describe(Fields<IngredientCtrl>& fields);

    static constexpr char CuttingBoardId[] = "CuttingBoard";
    static constexpr char CuttingBoardObjName[] = "pr_chopboard_v01";

    /// Bus handlers: a piece that lies nowhere goes; no piece may be picked up any more.
    void ClearIngredient();
    void LockIngredientDrag() { canDrag = false; }
    void BeginDrag() { canDrag = true; }
    /// The drop: onto the board found below it, or gone.
    void EndDragSelf();
    void AddToCuttingBoard();
    void RemoveCuttingBoard();
    /// Turns freely and falls.
    void OpenPhysics();
    /// Over the board's edge in an arc, to its place in the vessel, which takes it.
    Routine RollOffBoard(Vec3 target, Ref<Pan> vessel);
    void InitStirParameters() { initY = Object().Position().y; }

    std::string ingredientId;
    /// Leaves or a stalk, which the first stroke of the knife that reaches the piece takes off.
    Ref<SceneObject> headObj;
    /// 1 for a whole vegetable; a half has its source's plus 1.
    int curCutIndex = 1;
    /// Its height as stirring began.
    float initY = 0;
    float rollSeconds = 0.9f;

private:
    void OnStart() override;
    void HandleBeginDrag() override;
    void HandleEndDrag() override { EndDragSelf(); }

    static Ref<CuttingBoardCtrl> FindBoard();
};

}  // namespace mibbo::games::cooking
