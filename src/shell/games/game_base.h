#pragma once

// What every mini-game repeats, set in content rather than written again:
//
//     class Kite final : public shell::Game<Kite> {
//         Routine PlayGameCore() override;  // and PrepareGame, PlayIntro and PlayOutro where it has them
//     };
//
// The base logs the game's entry and exit, runs its flow (itself in a scene of its own, or through
// GamePlayer), answers Home and Replay, shows the praise as the flow's last step, and holds the game's
// sounds. A game that has more to do in a hook calls the base's too, as `Game::OnCreate()`.

#include <string>
#include <typeinfo>

#include "services/core/game_name.h"
#include "shell/games/base_game_framework.h"
#include "shell/games/game_sounds.h"

namespace mibbo::shell {

class GameBase : public BaseGameFramework {
public:
    static void Describe(Fields<GameBase>& fields);

    GameBase() : sounds(*this) {}

    /// The click, silence, "ClickHomeBtn" if it is sent, then the ad step if there is one, and the room.
    void HomeButton();
    /// The game again from its start, without an exit event.
    void ReplayButton();
    /// An effect of the game's own, for the events of its clips: it keeps to the game's silence.
    void PlayGameSound(std::string_view name) { sounds.Play(name); }
    /// Hosted by GamePlayer rather than in a scene of its own.
    bool IsHosted() const;

    GameSounds sounds;

    /// For analytics: "game_enter" with `gameName` as it starts, and "exit_game" with `exitGameName` and
    /// `ExitStep` as it ends, unless it is replaying. Either may be empty, for no event.
    std::string gameName;
    std::string exitGameName;
    /// Where Home leads.
    std::string homeSceneName;
    /// An effect of `soundData`, played at Home where the silence cannot cut it off. Empty for none.
    std::string homeSound;
    bool sendsHomeMessage = false;
    /// Home passes the interstitial-ad step on the way.
    bool homeAds = true;
    /// The praise panel: the game it names, and after how many seconds it closes by itself; 0 waits.
    services::CommonConstant::GameName praiseGame = services::CommonConstant::GameName::None;
    float praiseSeconds = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // A game whose scene lays it out and which begins at once has nothing to prepare or introduce.
    Routine PrepareGame() override { co_return; }
    Routine PlayIntro() override { co_return; }
    /// Opens the praise panel, with Replay and Home as its two ways out.
    Routine ShowEnding() override;
    /// Where the child was on leaving.
    virtual std::string ExitStep() const { return {}; }
    /// Each kind's live game. It is kept in one library, not in each that includes the template below.
    static Ref<GameBase>& InstanceOf(const std::type_info& kind);

private:
    bool replaying = false;
};

/// One live game of a kind, as `T::Instance()`, from its creation to its destruction.
template <class T>
class Game : public GameBase {
public:
    static Ref<T> Instance() { return static_cast<T*>(InstanceOf(typeid(T)).Get()); }

protected:
    void OnCreate() override {
        InstanceOf(typeid(T)) = this;
        GameBase::OnCreate();
    }
};

}  // namespace mibbo::shell
