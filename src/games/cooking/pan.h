#pragma once

// What the stew pot and the frying pan share: the pieces that lie in them, each with a place of its own about
// the middle; cooking, with its sound and its stirring, in which the pieces circle and bob; and their tint
// when a sauce goes in or the pan browns them.

#include <map>
#include <vector>

#include "games/cooking/cooking_names.h"
#include "games/cooking/drag.h"

namespace mibbo::games::cooking {

class ContainerCtrl;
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

    // Pouring: dragged along the table, the vessel tips over the dish below its spout and the pieces hop in.
    virtual void InitPour();
    void PourStopGuide();
    /// Level again; an empty vessel then says that pouring is over.
    void PanBackOnTrack();
    /// Slides off to the side and hides.
    Routine PourFinish();
    /// The pieces leave in groups of about a third, nearest the spout first.
    static std::vector<std::vector<Ref<IngredientCtrl>>> CreatePourGroups(
        const std::vector<Ref<IngredientCtrl>>& sortedIngredients, int defaultGroupCount);
    bool IsPouring() const { return pourIngredientRoutine.IsRunning(); }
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
    Ref<SceneObject> tablePos;
    Ref<SceneObject> table_right_pos;
    /// Its rotation is the vessel's, tipped to pour.
    Ref<SceneObject> pourPos;
    /// The spout.
    Ref<SceneObject> pourIngredientPos;
    float RAYCAST_INTERVAL = 0.15f;

protected:
    void OnStart() override;
    void HandleBeginDrag() override { PourStopGuide(); }
    void HandleDragging() override;
    void HandleEndDrag() override;
    Quat LevelRotation() const;
    Ref<ContainerCtrl> ContainerBelowSpout() const;
    void StopPourIngredient();
    Routine PourIngredientsWhenDrag();
    Routine PourSingleIngredientAndCount(Ref<IngredientCtrl> piece, Vec3 landing,
                                         Ref<ContainerCtrl> container);
    Routine KeepIn(Ref<IngredientCtrl> piece, Ref<ContainerCtrl> container);
    void StopPourSound();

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
    RoutineHandle pourIngredientRoutine;
    double lastRaycastTime = -1;
    int completedCount = 0;
    bool isPourAudioPlaying = false;
    /// Pieces on their way to the dish, which a later pour leaves alone.
    std::vector<Ref<IngredientCtrl>> inFlight;

private:
    Vec3 ScatterOffset(const IngredientCtrl& piece) const;
};

}  // namespace mibbo::games::cooking
