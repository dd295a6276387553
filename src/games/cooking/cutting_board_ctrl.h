#pragma once

// The board on the kitchen table: it keeps the pieces that lie on it, gives each a soft contact and a body,
// says when the first arrives, lets go of those that leave it, slides between its places and brings the
// knife.

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "games/cooking/cooking_names.h"
#include "games/cooking/object_move.h"

namespace mibbo::games::cooking {

class IngredientCtrl;
class KnifeCtrl;
class Pan;

class CuttingBoardCtrl final : public Component {
public:
    static void Describe(Fields<CuttingBoardCtrl>& fields);

    /// Sends "PutIngredientToCuttingBoard" each time the board goes from empty to one piece.
    void AddIngredient(IngredientCtrl& piece);
    void RemoveIngredient(IngredientCtrl& piece);
    void ApplyBoardSoftContact(IngredientCtrl& piece);
    void MoveToTable();
    /// The knife goes, the pieces lose their bodies, and the board slides aside and hides.
    void MoveToLeft();
    void MoveToRight();
    void ShowKnife();
    void HideKnife();
    /// Beside the chosen vessel, with the pieces gathered in the middle and the knife brought to push them.
    /// A slide still under way, and what was to follow it, is dropped.
    void MoveSidePot(PotType potType);
    /// Every piece over the edge into the vessel, a group at a time; then cooking begins.
    Routine TipIngredientsTowards();
    /// Runs the tipping on the board, which outlives the knife that starts it.
    RoutineHandle StartTipping() { return StartRoutine(TipIngredientsTowards()); }
    void IngredientAroundCenter();
    /// A resting place near `target` where the piece meets nothing.
    Vec3 FindSafePosition(const IngredientCtrl& piece, Vec3 target) const;
    /// The board's surface under `target`.
    std::optional<RayHit> TryGetBoardHit(Vec3 target) const;
    void SetCollision(bool ignore);

    /// The pieces on it, as they stand; gone ones are left out.
    std::vector<Ref<IngredientCtrl>> Ingredients() const;

    Ref<ObjectMove> objMoveCtrl;
    Ref<SceneObject> cutbord_on_down_table_pos;
    Ref<SceneObject> cutbord_on_left_table_pos;
    Ref<SceneObject> cutbord_on_right_pot_pos;
    Ref<SceneObject> side_stew_pot_pos;
    Ref<SceneObject> side_frying_pan_pos;
    Ref<SceneObject> ingredientParent;
    Ref<KnifeCtrl> knifeCtrl;
    Ref<Pan> cookingPot;
    Ref<Pan> fryingPan;
    Ref<SceneObject> edgeLeftPos;
    Ref<SceneObject> edgeObj;
    Ref<SceneObject> centerPos;
    PotType currentPotType = PotType::CookingPot;
    float pour_x = 0.01f;
    float pour_z = -0.03f;
    float boardFriction = 1;
    float boardBounciness = 0;
    /// Their local places bound the board's area.
    Ref<SceneObject> minX;
    Ref<SceneObject> maxX;
    Ref<SceneObject> minZ;
    Ref<SceneObject> maxZ;
    /// Beside the vessel, where the area no longer counts.
    bool isCooking = false;
    float slideSeconds = 0.5f;

private:
    void OnUpdate() override;
    Routine SetKnifeSideState();
    Routine RunRollOffBoardAndCount(Ref<IngredientCtrl> piece, Vec3 target, Ref<Pan> vessel);
    Routine PlayVegetableInSound();
    Routine PlayKnifeOnBoard();
    void DropGone();
    bool WithinArea(const SceneObject& piece) const;
    /// Part of the board itself, not a piece that lies on it.
    bool IsSurface(const SceneObject& object) const;

    std::vector<Ref<IngredientCtrl>> ingredients;
    int rolledCount = 0;
    RoutineHandle playVegetableInSound_Routine;
    RoutineHandle playKnifeOnBoardRoutine;
};

}  // namespace mibbo::games::cooking
