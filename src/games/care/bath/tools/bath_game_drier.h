#pragma once

#include "games/care/bath/tools/drying_tool.h"

namespace mibbo::games::bath {

/// Dries Mibbo while it moves, wherever that is. It points at him, and he leans away from the wind.
class BathGameDrier final : public DryingTool {
public:
    static void Describe(Fields<BathGameDrier>& fields);

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override;
    void ResetPos() override;

private:
    void OnCreate() override;
    void StartBlowing();
    /// `offset` is the finger's, in pixels from the middle of the screen.
    void MibboAnimationDis(float offset);
    void AimAtMibbo();

    Ref<Animator> mibboAnim;
    /// Between these it blows from the front. In pixels from the middle of a screen 1920 wide.
    float centerLeftLimit = -100;
    float centerRightLimit = 100;
    Ref<SceneObject> drierModel;
    Ref<SceneObject> targetPivot;
    /// Of the model while it is held, in degrees.
    Vec3 DrierRotation{0};
    /// Where the model is held from the finger, along its own axes: behind its nozzle, so the body stays
    /// clear of what the finger points at.
    Vec3 DrierOffset{0};
    /// How far it turns towards the depth of the screen as it aims at Mibbo, for each unit across.
    float aimLean = 0.5f;
    /// Nearer to him than this, across the screen, it keeps the side it came from.
    float overMibbo = 0.3f;
    /// How quickly it slides to its place in the hand: at 12, most of the way in a tenth of a second.
    float slideRate = 12;
    /// Of the model, in degrees, while it rests.
    Vec3 restingRotation{0, 180, 0};
    Ref<ParticleSystem> windFx;

    Quat ReturnBackRotate = kNoRotation;
    /// "L", "M" or "R"; empty until this touch has moved.
    std::string posStirng;
    bool blowing = false;
    /// Across the screen, towards Mibbo from where it last was beside him: from the left, at first.
    Vec2 aimAcross{1, 0};
};

}  // namespace mibbo::games::bath
