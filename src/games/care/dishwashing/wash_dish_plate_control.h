#pragma once

#include "engine/core/future.h"
#include "engine/scene/template.h"
#include "games/care/dishwashing/npc_character_controller.h"
#include "games/care/dishwashing/wash_plate_manager.h"

namespace mibbo::games::dishwashing {

/// The dish in the sink: loads it for each visitor, counts the food washed off it, and flies it clean to its
/// place in the rack, where its clean copy then stands.
class WashDishPlateControl final : public Component {
public:
    static void Describe(Fields<WashDishPlateControl>& fields);
    static Ref<WashDishPlateControl> Instance() { return instance; }

    /// Empties the sink and loads the present visitor's dish into it, hidden.
    Routine StartWashDishGame();
    /// Starts counting anew, then loads.
    void InitializeDish();
    void ActivatePlateObject(bool isActive);
    /// A food bit has been washed off.
    void CleanFoodParticle();
    void ChangeCleanTexture();
    void MoveWashedPlate();
    void PlayCleanParticle();
    void SetFinalMoveTarget(const PlateTypeData& dish);

    bool HasDish() const { return static_cast<bool>(plateObject); }
    bool IsLoading() const { return loading.IsValid() && !loading.IsDone(); }
    Ref<SceneObject> PlateObject() const { return plateObject; }
    Ref<SceneObject> MoveTarget() const { return moveTarget_3; }

    void Check() const override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine MoveWashedPlateCor();

    Ref<SceneObject> moveTarget_1;
    Ref<SceneObject> moveTarget_2;
    Ref<NPCCharacterController> npcCharacterController;
    /// Holds the fifteen places, by the names that RackPlaceOf gives.
    Ref<SceneObject> rack;
    Ref<SceneObject> cleanParticle;
    /// The sparkle's height in the world, over the rack.
    float cleanParticleHeight = 2.4f;

    Ref<SceneObject> moveTarget_3;
    int maxCleanFoodParticle = 0;
    int currentCleanFoodParticle = 0;
    Ref<WashPlateManager> plateMgr;
    Ref<SceneObject> plateObject;
    Future<Asset<Template>> loading;
    int tableWareCount = 0;

    static inline Ref<WashDishPlateControl> instance;
};

}  // namespace mibbo::games::dishwashing
