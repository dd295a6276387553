#pragma once

// The kitchen knife. While the child cuts, a tap sends it gliding to the point under the finger, and on
// arrival the blade chops: halfway through the swing it cuts whatever its thin blade touches, in halves, or
// into dice at a piece's last cut. Every third chop makes the Next button flash.

#include "engine/particles/particle_system.h"
#include "games/cooking/cooking_names.h"
#include "games/cooking/drag.h"

namespace mibbo::games::cooking {

class CuttingBoardCtrl;
class IngredientCtrl;
class Splitter;

class KnifeCtrl final : public Drag {
public:
    static void Describe(Fields<KnifeCtrl>& fields);

    void ActiveState(bool active) { Object().SetActive(active); }
    void ShowOnCuttingBoardSide();
    void HideOnCuttingBoardSide();
    void SetupKnifeCollisionIgnore();
    void IgnoreCollisionWithNewIngredient(IngredientCtrl& piece);
    void PlayCutAnim();
    void CheckCutForBtnGuide();
    /// The colliders in the blade's volume.
    std::vector<Ref<Collider>> GetOverlapColliders() const;
    int CutCount() const { return cutCount; }
    /// From cutting to pushing: it stands beside the vessel, moves only along z, and cannot go back below
    /// its lower limit.
    Routine MoveSidePot(PotType potType);

    Ref<ParticleSystem> cutEffect;
    Ref<SceneObject> side_cutboard_pos;
    Ref<SceneObject> side_stew_pot_pos;
    Ref<SceneObject> side_frying_pan_pos;
    Ref<Splitter> splitter;
    /// The blade, which swings in a chop.
    Ref<SceneObject> cutAnimationObj;
    Ref<CuttingBoardCtrl> cuttingBoard;
    bool canCut = true;
    bool isInSidePot = false;
    float inSidePotDragOffset = 15.1f;
    float swingDegrees = 15;
    float swingSeconds = 0.05f;
    /// After a stroke, before the next may begin by itself.
    float strokeRestSeconds = 0.3f;

private:
    void OnStart() override;
    void OnDisable() override;
    void HandleEndDrag() override;
    void HandleDragging() override;

    Routine CutRoutine();
    std::vector<Ref<Collider>> KnifeColliders() const;
    void IgnoreCollisionWithIngredient(const std::vector<Ref<Collider>>& knifeColliders,
                                       IngredientCtrl& piece);

    RoutineHandle cutRoutine;
    RoutineHandle tipRoutine;
    int cutCount = 0;
    PotType _currentPotType = PotType::None;
};

}  // namespace mibbo::games::cooking
