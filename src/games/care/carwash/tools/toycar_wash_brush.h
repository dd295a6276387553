#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "framework/touch/touch_framework_3d.h"
#include "games/care/carwash/toycar_wash_game_names.h"

namespace mibbo::games::carwash {

/// The small brush of the bubble station: carried over the car, it works the foam up in three stages.
class ToycarWashBrush final : public framework::TouchFramework3D {
public:
    static void Describe(Fields<ToycarWashBrush>& fields);

    /// Handed over by the station, with the foam that it works.
    void Setting(const Ref<SceneObject>& foam);

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override;

private:
    void OnCreate() override;
    Routine ExitCor();

    /// The head that follows the finger.
    Ref<SceneObject> paticle;
    Ref<Animator> anim;
    Ref<ParticleSystem> bubble;
    float bubbleProgress = 0;
    /// Stages of brushing, each this many shares of `stageSeconds`.
    float bubbleThreshold = 1;
    float stageSeconds = 2.3f;
    int bubbleStage = 0;
    bool stepDone = false;
};

}  // namespace mibbo::games::carwash
