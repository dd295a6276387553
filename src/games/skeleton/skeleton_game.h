#pragma once

// The smallest whole game, and the one to copy: the child drags a ball into a basket and is praised. The ball
// is its tool, a pointing hand its hint, and the plop its sound; the base does the rest.

#include "shell/games/game_base.h"
#include "shell/games/idle_hint.h"

namespace mibbo::games::skeleton {

class SkeletonGame final : public shell::Game<SkeletonGame> {
public:
    static void Describe(Fields<SkeletonGame>& fields);

    // What the ball tells the game.
    void BallHeld() { hint.Postpone(); }
    void BallInBasket() { ballInBasket = true; }

private:
    void OnCreate() override;
    Routine PlayGameCore() override;
    Routine PlayOutro() override;

    Ref<SceneObject> hintObject;
    /// Of no touch, before the hint shows again.
    float hintSeconds = 4;
    Ref<SceneObject> cheer;

    shell::IdleHint hint;
    bool ballInBasket = false;
};

}  // namespace mibbo::games::skeleton
