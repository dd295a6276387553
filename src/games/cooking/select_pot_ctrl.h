#pragma once

// The stew pot and the frying pan, side by side on the table: a tap on one chooses it.

#include "engine/render/camera.h"
#include "games/cooking/cooking_names.h"
#include "games/cooking/object_move.h"

namespace mibbo::games::cooking {

class SelectPotCtrl final : public Component {
public:
    static void Describe(Fields<SelectPotCtrl>& fields);

    static constexpr char StewPotId[] = "cookingpot";
    static constexpr char FryingPanId[] = "fryingpan";

    void MoveIn();

    Ref<SceneObject> move_in_table_pos;
    Ref<ObjectMove> objectMove;
    Ref<Camera> targetCamera;
    float moveInSeconds = 0.5f;
    float chosenSeconds = 0.1f;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { selectPotRoutine.Stop(); }
    Routine WaitAudio();

    RoutineHandle selectPotRoutine;
    PotType currentPotType = PotType::None;
};

}  // namespace mibbo::games::cooking
