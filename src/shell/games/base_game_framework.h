#pragma once

#include "engine/scene/component.h"

namespace mibbo::shell {

/// A mini-game: five steps, each run to its end before the next. GamePlayer starts the flow of the game that
/// it hosts; a game in a scene of its own calls `StartRoutine(StartGameFlow())`.
class BaseGameFramework : public Component {
public:
    virtual Routine StartGameFlow() {
        co_await PrepareGame();
        co_await PlayIntro();
        co_await PlayGameCore();
        co_await PlayOutro();
        co_await ShowEnding();
    }

protected:
    virtual Routine PrepareGame() = 0;
    virtual Routine PlayIntro() = 0;
    virtual Routine PlayGameCore() = 0;
    virtual Routine PlayOutro() = 0;
    virtual Routine ShowEnding() = 0;
};

}  // namespace mibbo::shell
