#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "games/tracing/tidyup/frame_3d.h"

namespace mibbo::games::tidyup {

/// The treasure-chest game's chest. Tapped three times it opens with a glow and shows a mix, chosen by
/// chance, of treasures for the shelf and rubbish to throw away; a hand shows where to tap while the child
/// waits.
class TreasureChestCtrl final : public Component {
public:
    static void Describe(Fields<TreasureChestCtrl>& fields);

    static Ref<TreasureChestCtrl> Instance() { return I; }

    /// The treasures and rubbish to show, in a random order; the fixed treasure, if there is one, apart.
    std::vector<Ref<Frame3D>> RandomItems(Ref<Frame3D>& fixedTreasure);
    void SetMixedItemsToPositions(const std::vector<Ref<Frame3D>>& mixed, const Ref<Frame3D>& fixedTreasure);
    Routine OnTreasureChestClicked();
    void PlayWrongAnimation();

    void Check() const override;

    Ref<Animator> animator;
    std::vector<Ref<Frame3D>> treasures;
    std::vector<Ref<Frame3D>> trashs;
    std::vector<Ref<SceneObject>> posList;
    int showTreasureCount = 5;
    int showTrashCount = 3;
    int fixedTreasureIndex = -1;
    int fixedPositionIndex = 0;
    /// Still closed, and taking taps.
    bool isOpenGuide = true;
    Ref<SceneObject> hand_tip;
    int totalClickCount = 3;
    int currentClickCount = 0;
    Ref<SceneObject> box_click_effect;
    Ref<SceneObject> box_open_effect;

private:
    void OnCreate() override { I = this; }
    void OnDestroy() override {
        if (I == this) I = nullptr;
    }
    void OnStart() override;
    void OnUpdate() override;

    static inline Ref<TreasureChestCtrl> I;

    float noClickTimer = 0;
    bool isCountTime = false;
    RoutineHandle clickRoutine;
};

}  // namespace mibbo::games::tidyup
