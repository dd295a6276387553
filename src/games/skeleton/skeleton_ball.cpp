#include "engine/animation/tweens.h"
#include "games/skeleton/skeleton_game.h"
#include "shell/games/tools/plane_drag_tool.h"

namespace mibbo::games::skeleton {

/// Goes where the finger takes it. Dropped on the basket it settles there for good; anywhere else it goes
/// back to its spot.
class SkeletonBall final : public shell::PlaneDragTool {
public:
    static void Describe(Fields<SkeletonBall>& fields) {
        fields.Inherit<PlaneDragTool>();
        fields("basket", &SkeletonBall::basket).Required();
        fields("settleSeconds", &SkeletonBall::settleSeconds);
    }

private:
    void TouchBeginCustom() override { Carry(); }
    void DragCustom(const Touch&) override { Carry(); }

    void Carry() {
        SkeletonGame::Instance()->BallHeld();
        MoveToFinger();
    }

    void CheckCorrect(const Ref<SceneObject>& target) override {
        if (target != basket) return ResetPos();
        ActiveTouch(false);
        Tweens::Move(Object(), basket->Position(), settleSeconds).SetEase(Ease::OutBack);
        SkeletonGame::Instance()->BallInBasket();
    }

    /// Its collider is at the basket's mouth, where the ball comes to rest.
    Ref<SceneObject> basket;
    float settleSeconds = 0.3f;
};

MIBBO_REGISTER(SkeletonBall);

}  // namespace mibbo::games::skeleton
