#pragma once

#include "framework/touch/touch_framework_3d.h"
#include "games/care/carwash/toycar_wash_game_names.h"

namespace mibbo::games::carwash {

/// The water bar: swept left past one mark and right past another, it rinses the foam off in four changes of
/// direction. It follows the finger across, wherever the ray meets something.
class ToycarWashWaterBar final : public framework::TouchFramework3D {
public:
    static void Describe(Fields<ToycarWashWaterBar>& fields);

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override {}
    void OnDirectionChanged(bool direction);
    void Particle();

private:
    void OnCreate() override;
    void OnUpdate() override;

    float maxHorizontalDistance = 200;
    /// Where it waits, before it is put in its place.
    Vec3 placedPosition{-1.2f, 0.8f, 0.61f};
    /// Left of this it is going left, right of the other going right.
    float leftMark = -3.5f;
    float rightMark = -1.56f;
    int changesToRinse = 4;
    float clearDelaySeconds = 0.47f;
    Ref<SceneObject> clear;

    Vec3 startPosition{0};
    int waterStage = 0;
    bool movingRight = true;
    bool lastMovingRight = true;
    bool stepDone = false;
};

}  // namespace mibbo::games::carwash
