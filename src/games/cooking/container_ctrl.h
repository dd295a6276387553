#pragma once

// The bowl or plate the food is served in. It pops onto the table, takes the pieces poured from the vessel,
// lets its broth rise while the stew pot pours, and when the pouring is over either ends the game (nothing
// came) or brings the spoon for feeding.

#include <vector>

#include "games/cooking/container_choice.h"

namespace mibbo::games::cooking {

class IngredientCtrl;

class ContainerCtrl final : public Component {
public:
    static void Describe(Fields<ContainerCtrl>& fields);

    void Init(const ContainerData& data, Ref<ContainerTool> spoon);
    void AppearAnimation();
    /// The broth comes up as the stew is poured in.
    void RisingWater();
    void AddIngredient(IngredientCtrl& piece);
    void RemoveIngredient(IngredientCtrl& piece);
    std::vector<Ref<IngredientCtrl>> Ingredients() const;
    /// Nothing came: the game ends. Otherwise feeding begins.
    void DishPouringCompleted();
    const ContainerData& Data() const { return containerData; }

    Ref<SceneObject> ingredientParent;
    Ref<SceneObject> center;
    Ref<SceneObject> waterTransform;
    Ref<SceneObject> waterTopTransform;
    Ref<ContainerTool> tool;
    float animationDuration = 0.8f;
    float overshoot = 1.2f;

private:
    void OnDisable() override;

    std::vector<Ref<IngredientCtrl>> ingredients;
    Vec3 initialScale{1};
    ContainerData containerData;
};

}  // namespace mibbo::games::cooking
