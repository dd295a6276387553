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

    Ref<Animator> mibboAnim;
    /// Between these it blows from the front. In pixels from the middle of a screen 1920 wide.
    float centerLeftLimit = -100;
    float centerRightLimit = 100;
    Ref<SceneObject> drierModel;
    Ref<SceneObject> targetPivot;
    /// Of the model while it is held, in degrees.
    Vec3 DrierRotation{0};
    Ref<ParticleSystem> windFx;

    Quat ReturnBackRotate = kNoRotation;
    /// "L", "M" or "R"; empty until this touch has moved.
    std::string posStirng;
    bool blowing = false;
};

}  // namespace mibbo::games::bath
