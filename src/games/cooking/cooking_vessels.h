#pragma once

// The two vessels. The stew pot boils coloured, swirling water on which the pieces float; the frying pan
// smokes and browns its pieces twice as they fry. Each has its stirring tool, which the finger moves about
// the middle while it is on the vessel.

#include "engine/render/mesh_renderer.h"
#include "games/cooking/pan.h"

namespace mibbo::games::cooking {

class CookingPot final : public Pan {
public:
    static void Describe(Fields<CookingPot>& fields);

    void BeginCook() override;
    void StopCook() override;
    void ChangeColor(Color normalColor, Color fryingColor, Color bubbleColor) override;
    void StopStir() override;
    void ApplyWaterColor(Color color, Color bubbleColor);
    /// How fast the water swirls; 0 stills it.
    void SetWaterSpeed(float speed) { waterSpeed = speed; }
    Color WaterColor() const;

    Ref<SceneObject> smogObj;
    Ref<SceneObject> glowObj;
    Ref<SceneObject> bubble_particle;
    /// The water's surface, at whose height the pieces float.
    Ref<SceneObject> topTrans;
    Color waterColor{0.658f, 0.294f, 0.345f, 1};
    Ref<MeshRenderer> waterMaterial;
    /// Degrees a second at a swirl speed of 1.
    float swirlDegrees = 40;

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine CookRoutine();
    void OpenFloatIngredient();

    float waterSpeed = 1;
};

class FryingPan final : public Pan {
public:
    static void Describe(Fields<FryingPan>& fields);

    void BeginCook() override;
    void InitStirParameters() override;
    /// The pieces lose their bodies at once, then `action` runs.
    Routine DestoryIngredientRb(std::function<void()> action);

    Ref<SceneObject> smokeEffect;
    Ref<Collider> spatulaCollider;

private:
    Routine CookRoutine();
};

/// The ladle or the spatula: it follows the finger about the vessel's middle, and stirs as it goes.
class StirringSystem final : public Component {
public:
    static void Describe(Fields<StirringSystem>& fields);

    void StirSpoonEnd();

    PotType potType = PotType::CookingPot;
    Ref<SceneObject> potCenter;
    float radius = 1;
    float moveSpeed = 2;
    Ref<Camera> targetCamera;
    Ref<CookingPot> cookingPot;
    Ref<FryingPan> fryingPan;
    float inputDeadzone = 0.1f;

private:
    void OnStart() override;
    void OnUpdate() override;
    bool OnVessel() const;

    bool isStirring = false;
    Vec2 lastMousePosition{0};
};

}  // namespace mibbo::games::cooking
