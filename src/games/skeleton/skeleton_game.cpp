#include "games/skeleton/skeleton_game.h"

#include "shell/games/tools/restart_effect.h"

namespace mibbo::games::skeleton {

namespace {

// Names that the content defines: the hint's clip and the sound of the basket.
constexpr char kCarryHint[] = "skeleton_ball_to_basket";
constexpr char kPlop[] = "skeleton_plop";

}  // namespace

MIBBO_REGISTER(SkeletonGame);

void SkeletonGame::Describe(Fields<SkeletonGame>& fields) {
    fields.Inherit<GameBase>();
    fields("hintObject", &SkeletonGame::hintObject).Required();
    fields("hintSeconds", &SkeletonGame::hintSeconds);
    fields("cheer", &SkeletonGame::cheer).Required();
}

void SkeletonGame::OnCreate() {
    hint.object = hintObject;
    hint.waitSeconds = hintSeconds;
    Game::OnCreate();
}

// The scene lays the game out, and it begins at once: there is nothing to prepare or introduce.
Routine SkeletonGame::PlayGameCore() {
    co_await hint.RunWhile([this] { return !ballInBasket; }, kCarryHint);
}

Routine SkeletonGame::PlayOutro() {
    shell::RestartEffect(*cheer);
    sounds.Play(kPlop);
    co_await sounds.Ended(kPlop);
}

}  // namespace mibbo::games::skeleton
