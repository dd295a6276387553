#pragma once

#include "engine/animation/animator.h"
#include "games/care/dishwashing/plate_type_data.h"

namespace mibbo::games::dishwashing {

/// Brings the dishes: picks each visitor and the dish it carries, never the same visitor twice in a row, and
/// after a first cup or bowl the cutlery, or after the cutlery a cup or bowl.
class NPCCharacterController final : public Component {
public:
    static void Describe(Fields<NPCCharacterController>& fields);

    void StartToActivateIntroCharacter(bool isNeedTablewareNPC);
    /// The visitor lets go of its dish, and the dish in the sink shows.
    void PrepareWashingGame();
    const PlateTypeData& GetPlateData() const { return plateData; }
    /// Sends the present visitor off.
    void SendVisitorOut();

    Ref<Animator> washDishIntroCharacterAnimator;

    void Check() const override;

private:
    void OnCreate() override;
    Routine PlayIntroVoice(int index);
    /// The carried copy of the dish, shown, with the kind's others hidden.
    Ref<SceneObject> ShowCarriedDish();

    /// The five visitors, in the order of PlateType, each with its Animator.
    std::vector<Ref<SceneObject>> washDishIntroCharacter;
    Ref<SceneObject> pot;
    std::vector<Ref<SceneObject>> fryingPanArray;
    std::vector<Ref<SceneObject>> tablewareArray;
    std::vector<Ref<SceneObject>> dishArray;
    std::vector<Ref<SceneObject>> cutleyArray;

    PlateTypeData plateData{0};
    int beforeIndex = -1;
    Ref<SceneObject> currentWashedTool;
    bool isFirstStart = true;
};

/// The visitor index that comes after `before`, given a fair draw: cups and bowls and cutlery follow each
/// other when `isNeedTablewareNPC`, and nobody comes twice in a row.
int NextVisitorIndex(int drawn, int before, bool isNeedTablewareNPC);

}  // namespace mibbo::games::dishwashing
