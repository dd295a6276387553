/*
 * Switches on the object of one game from a list, switches the others off, and runs its flow as a
 * routine.
 */
#include "shell/waiting/minigame_player.h"

#include "engine/core/random.h"

namespace mibbo::shell {

void MinigamePlayer::Describe(Fields<MinigamePlayer>& fields) {
    fields("gameFrameworks", &MinigamePlayer::gameFrameworks);
}
MIBBO_REGISTER(MinigamePlayer);

void MinigamePlayer::Check() const {
    if (gameFrameworks.empty()) throw DataError("a MinigamePlayer needs at least one game");
}

void MinigamePlayer::StartMinigame() {
    // The handle is overwritten below, so a flow still running has to be stopped first.
    StopMinigame();
    const Ref<BaseGameFramework> chosen = Random::Game().Pick(gameFrameworks);
    for (const Ref<BaseGameFramework>& game : gameFrameworks) game->Object().SetActive(game == chosen);
    currentRoutine = StartRoutine(chosen->StartGameFlow());
}

}  // namespace mibbo::shell
