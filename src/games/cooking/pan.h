#pragma once

// What the stew pot and the frying pan share: the pieces that lie in them, each with a place of its own about
// the middle; cooking, with its sound and its stirring, in which the pieces circle and bob; and their tint
// when a sauce goes in or the pan browns them.

#include <map>
#include <vector>

#include "games/cooking/cooking_names.h"
#include "games/cooking/drag.h"

namespace mibbo::games::cooking {

class IngredientCtrl;

class Pan : public Drag {
public:
    static void Describe(Fields<Pan>& fields);

    virtual void BeginCook();
    virtual void StopCook();
    void OnCondimentUsed(Color normalColor, Color fryingColor, Color bubbleColor) {
        ChangeColor(normalColor, fryingColor, bubbleColor);
    }
    virtual void ChangeColor(Color normalColor, Color fryingColor, Color bubbleColor);
    virtual void InitStirParameters();
    /// One frame of the pieces circling the middle, with a little wobble and a bob.
    virtual void StirIngredients();
    virtual void StopStir();

    void AddIngredient(IngredientCtrl& piece);
    void RemoveIngredient(IngredientCtrl& piece);
    /// Where the piece rests: its own place about the middle, at the middle's height.
    Vec3 GetScatterEndPos(const IngredientCtrl& piece) const;
    void SetIgnoreIngredientCollision(bool ignore);
    void RecoverIngredientRb();
    Routine FloatIngredientRoutine();
    std::vector<Ref<IngredientCtrl>> Ingredients() const;
    bool IsStirring() const { return isStir; }
    bool CookFinished() const { return cookFinish; }

    PotType potType = PotType::CookingPot;
    Ref<SceneObject> potCenter;
    Ref<SceneObject> ingredientParent;
    float radius = 0.03f;
    float spreadRatioMin = 0.15f;
    float spreadRatioMax = 0.6f;
    float rotationSpeed = 100;
    Ref<SceneObject> bottomTrans;
    float maxOffset = 0.01f;
    float potRadius = 0.25f;
    float floatWaveAmplitude = 0.03f;
    float floatWaveSpeed = 2;
    /// The ladle or the spatula, shown as cooking begins.
    Ref<SceneObject> tool;
    int totalCookTime = 15;
    int intervalCookTime = 6;
    Color cookLevel1 = kWhite;
    Color cookLevel2 = kWhite;
    float cookLevel1Time = 4;
    float cookLevel2Time = 8;

protected:
    void OnStart() override;

    static constexpr const char* ColorPropertyNames[] = {"_TextureColor", "_BaseColor", "_Color",
                                                         "_MainColor", "_ShadowColor"};

    mutable std::map<int, Vec3> _scatterOffsetLocal;
    std::vector<Ref<IngredientCtrl>> ingredients;
    bool isStir = false;
    float bottomY = 0;
    float surfaceY = 0;
    bool cookFinish = false;
    bool isPlayFire = true;
    bool colorChangedLevel1 = false;
    bool colorChangedLevel2 = false;
    RoutineHandle cookRoutine;
    RoutineHandle floatIngredientRoutine;

private:
    Vec3 ScatterOffset(const IngredientCtrl& piece) const;
};

}  // namespace mibbo::games::cooking
