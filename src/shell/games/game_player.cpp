#include "shell/games/game_player.h"

#include "services/core/velmora_api_manager.h"
#include "shell/content/content_resource_manager.h"
#include "shell/games/game_data_key.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::shell {
namespace {

Ref<GamePlayer> instance;

/// Ends a game's flow with the game, whose members the flow uses.
class FlowGuard final : public Component {
public:
    RoutineHandle flow;

private:
    void OnDestroy() override { flow.Stop(); }
};

/// A scene without a game has no home button either.
void GiveUp(std::string_view reason) {
    Log::Error("[GamePlayer] {}", reason);
    if (const auto transition = TransitionManager::Instance()) transition->ReturnToLastRoomWhenFree();
}

}  // namespace

void GamePlayer::Describe(Fields<GamePlayer>& fields) {
    fields("IsTest", &GamePlayer::IsTest);
    fields("testGameKey", &GamePlayer::testGameKey);
}

MIBBO_REGISTER(GamePlayer);

Ref<GamePlayer> GamePlayer::Instance() {
    return instance;
}

void GamePlayer::OnCreate() {
    instance = this;
}

void GamePlayer::OnDestroy() {
    GameDataKey::DataKey.clear();
    if (content) content->ReleaseResource(testGameKey);
}

void GamePlayer::LoadGame() {
    Log::Info("[GamePlayer] LoadGame {}", GameDataKey::DataKey);
    if (!IsTest && GameDataKey::DataKey.empty()) return GiveUp("GameDataKey is null or empty");
    services::VelmoraAPIManager::Instance()->SetCurrentGameKey(GameDataKey::DataKey);
    if (IsTest) GameDataKey::DataKey = testGameKey;
    loading.Stop();
    loading = StartRoutine(LoadAndInstantiate(GameDataKey::DataKey));
}

Routine GamePlayer::LoadAndInstantiate(std::string key) {
    content = ContentResourceManager::Instance();
    const auto load = content->LoadResource<shell::GameData>(key);
    co_await load.Done();
    if (load.Failed()) co_return GiveUp("Failed to load game data: " + load.Error());
    GameData = load.Value();
    InstantiateGame();
}

void GamePlayer::InstantiateGame() {
    currentGame = GameData->FrameworkTemplate()->Instantiate().Get<BaseGameFramework>();
    if (!currentGame) return GiveUp("The game's template holds no BaseGameFramework component");
    // The host runs the flow, so that a game may stop its own routines or switch itself off.
    auto& guard = currentGame->Object().Add<FlowGuard>();
    guard.flow = StartRoutine(currentGame->StartGameFlow());
}

void GamePlayer::RestartGame() {
    // At once, or the new game would meet the old one's singletons and listeners.
    if (currentGame) currentGame->Object().DestroyNow();
    LoadGame();
}

}  // namespace mibbo::shell
