#pragma once

#include "engine/animation/animator.h"
#include "framework/touch/touch_framework_3d.h"
#include "games/care/carwash/toycar_wash_game_names.h"

namespace mibbo::games::carwash {

/// The big brush of the polish station: it stays where it is and spins against the car while the child
/// rubs, and sprays while touched.
class ToycarWashBigBrush final : public framework::TouchFramework3D {
public:
    static void Describe(Fields<ToycarWashBigBrush>& fields);

    /// Handed over by the station.
    void Setting();

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override;

private:
    void OnCreate() override;

    float brushDuration = 6;
    Ref<SceneObject> water;

    Ref<Animator> anim;
    float brushProgress = 0;
    bool stepDone = false;
};

}  // namespace mibbo::games::carwash
