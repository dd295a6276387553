#pragma once

#include "shell/games/base_game_framework.h"

namespace mibbo::shell {

/// Runs one of the games that fill the wait for the download. They never end by themselves.
class MinigamePlayer final : public Component {
public:
    static void Describe(Fields<MinigamePlayer>& fields);
    void Check() const override;

    /// Picks one at random, and switches the others off.
    void StartMinigame();
    /// The game stays on the screen.
    void StopMinigame() const { currentRoutine.Stop(); }

private:
    std::vector<Ref<BaseGameFramework>> gameFrameworks;
    RoutineHandle currentRoutine;
};

/// A game that is all play: it has no opening and no ending.
class WaitingGame : public BaseGameFramework {
protected:
    Routine PlayIntro() final { co_await NextFrame{}; }
    Routine PlayOutro() final { co_await NextFrame{}; }
    Routine ShowEnding() final { co_await NextFrame{}; }
};

}  // namespace mibbo::shell
