/*
 * Starts a game in a new scene and connects it with those who listen for play, stop and complete.
 * Load makes the scene, puts the host in it and makes the host current; a frame later the old
 * scene is unloaded, and only then does `playOnLoad` start the game. A GameEventFramework attaches
 * its handlers to the current player, which must be set by the time its OnStart runs.
 */
#include "framework/interactive/game_player.h"

#include "engine/core/run_state.h"
#include "engine/scene/scenes.h"

namespace mibbo::framework::InteractiveCore {
namespace {

RunState<int> loadCount;

}  // namespace

void GamePlayer::Describe(Fields<GamePlayer>& fields) {
    fields("onPlayEvent", &GamePlayer::onPlayEvent);
    fields("onStopEvent", &GamePlayer::onStopEvent);
    fields("onCompleteEvent", &GamePlayer::onCompleteEvent);
    fields("playOnLoad", &GamePlayer::playOnLoad);
}

GamePlayer& GamePlayer::Load(const Asset<Template>& hostTemplate) {
    const std::string oldScene = Scenes::CurrentName();
    // The counter gives each load a name of its own, so unloading the old scene by name cannot hit
    // the new one.
    const std::string newScene = fmt::format("Runtime Game Scene {}", ++*loadCount);
    Scenes::Create(newScene);
    // Made current before the host is instantiated, so that the host is not put in the scene about
    // to be unloaded.
    Scenes::SetCurrent(newScene);

    GamePlayer& host = *hostTemplate->Instantiate().Get<GamePlayer>();
    host.Object().SetActive(true);
    current = host;
    host.isWaitForUnload = true;
    StartTask(PlayAfterUnloading(host, oldScene));
    return host;
}

Routine GamePlayer::PlayAfterUnloading(Ref<GamePlayer> host, std::string oldScene) {
    co_await NextFrame{};
    Scenes::Unload(oldScene);
    // The host may have been destroyed during the wait. The old scene is unloaded either way.
    if (!host) co_return;
    host->isWaitForUnload = false;
    if (host->playOnLoad) host->Play();
}

GamePlayer& GamePlayer::Raise(const Event<>& event) {
    event.Emit();
    return *this;
}

void GamePlayer::OnDisable() {
    // Load may already have made another player current before this one is disabled, and that one
    // must stay.
    if (current == this) current = nullptr;
}

void DummyGamePlayer::OnCreate() {
    current = Scenes::Find<GamePlayer>();
}

void DummyGamePlayer::OnStart() {
    // Play is deferred so that a GameEventFramework can attach its handlers in its own OnStart
    // first.
    StartAfter(0, [] {
        Log::Info("dummy play");
        current->Play();
    });
}

void GameEventFramework::OnStart() {
    // Runs before the handlers are attached, and even when there is no current player.
    OnLoad();
    if (!GamePlayer::current) return Log::Error("current GamePlayer를 찾을 수 없습니다.");
    GamePlayer::current->OnPlay(this, &GameEventFramework::OnPlay)
        .OnStop(this, &GameEventFramework::OnStop)
        .OnComplete(this, &GameEventFramework::OnComplete);
}

MIBBO_REGISTER_AS(GamePlayer, "InteractiveGamePlayer");
MIBBO_REGISTER(DummyGamePlayer);

}  // namespace mibbo::framework::InteractiveCore
