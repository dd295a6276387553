/*
 * Carries a game from creation to exit. Without a host it starts its own flow, whose last step
 * opens the praise panel, and the panel's two choices lead to ReplayButton or HomeButton. A replay
 * rebuilds the game through GamePlayer when hosted and reloads the scene otherwise. `replaying`
 * carries that choice to OnDestroy, which decides on the exit event.
 */
#include "shell/games/game_base.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/scenes.h"
#include "framework/messages/msg.h"
#include "framework/sound/orv_sound_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "shell/games/game_player.h"
#include "shell/praise/praise_motion_panel_ctrl.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::shell {

void GameBase::Describe(Fields<GameBase>& fields) {
    fields.Inline(&GameBase::sounds);
    fields("gameName", &GameBase::gameName);
    fields("exitGameName", &GameBase::exitGameName);
    fields("replayLogsExit", &GameBase::replayLogsExit);
    fields("homeSceneName", &GameBase::homeSceneName);
    fields("homeSound", &GameBase::homeSound);
    fields("sendsHomeMessage", &GameBase::sendsHomeMessage);
    fields("homeAds", &GameBase::homeAds);
    fields("praiseGame", &GameBase::praiseGame);
    fields("praiseSeconds", &GameBase::praiseSeconds);
    fields.Call("HomeButton", &GameBase::HomeButton);
    fields.Call("ReplayButton", &GameBase::ReplayButton);
    fields.Call("PlayGameSound", &GameBase::PlayGameSound);
}

Ref<GameBase>& GameBase::InstanceOf(const std::type_info& kind) {
    static std::unordered_map<std::type_index, Ref<GameBase>> instances;
    // A kind not seen before gets an empty Ref, so asking for a game that never ran is harmless.
    // References into an unordered_map survive its growth, so the returned one stays valid as
    // other kinds are added.
    return instances[kind];
}

bool GameBase::IsHosted() const {
    return static_cast<bool>(GamePlayer::Instance());
}

void GameBase::OnCreate() {
    // GamePlayer runs the flow of the game that it hosts.
    if (!IsHosted()) StartRoutine(StartGameFlow());
}

void GameBase::OnStart() {
    if (!gameName.empty()) services::FirebaseAnalyticsManager::Instance()->LogGameEnter(gameName);
}

void GameBase::OnDestroy() {
    sounds.StopAll();
    if ((!replaying || replayLogsExit) && !exitGameName.empty())
        services::FirebaseAnalyticsManager::Instance()->LogExitGame(exitGameName, ExitStep());
}

Routine GameBase::ShowEnding() {
    // The panel may answer after the game is destroyed, so its callbacks test a Ref instead of
    // capturing `this`.
    const Ref<GameBase> self = this;
    PraiseMotionPanelCtrl::ShowPraiseMotionPanel(
        praiseGame, praiseSeconds,
        [self] {
            if (self) self->ReplayButton();
        },
        [self] {
            if (self) self->HomeButton();
        });
    // The flow ends a frame after the panel opens; it does not wait for the child's choice.
    co_await NextFrame{};
}

void GameBase::HomeButton() {
    const Ref<framework::OrvSoundManager> player = framework::OrvSoundManager::Instance();
    // Goes straight to the manager: through `sounds.Play` it would be a waiting start, which
    // Silence would stop.
    if (!homeSound.empty()) player->PlaySound(sounds.soundData->GetSFXClip(homeSound));
    sounds.Silence();
    if (sendsHomeMessage) framework::Msg::Send("ClickHomeBtn");
    // Copies the scene name, so that the ad step can call this later without needing the game.
    const auto goHome = [scene = homeSceneName] { TransitionManager::Instance()->LoadLevel(scene); };
    if (homeAds) {
        services::AdsManager::Instance()->HomeBtnAds(goHome);
    } else {
        goHome();
    }
}

void GameBase::ReplayButton() {
    if (IsHosted()) {
        // Must be set before RestartGame, which destroys this game at once: OnDestroy reads the
        // flag, and no member may be touched after that call.
        replaying = true;
        return GamePlayer::Instance()->RestartGame();
    }
    // A load already under way, as after Home, refuses this one: then the game is leaving, not replaying.
    if (TransitionManager::Instance()->LoadLevel(Scenes::CurrentName())) replaying = true;
}

}  // namespace mibbo::shell
