#pragma once

#include "shell/games/base_game_framework.h"
#include "shell/games/game_data.h"

namespace mibbo::shell {

class ContentResourceManager;

/// Hosts the game that `GameDataKey::DataKey` names. If it cannot, it goes back to the last room.
class GamePlayer final : public Component {
public:
    static void Describe(Fields<GamePlayer>& fields);
    static Ref<GamePlayer> Instance();

    void LoadGame();
    void InstantiateGame();
    /// Destroys the game, which ends its flow, and loads it anew.
    void RestartGame();

    Ref<BaseGameFramework> CurrentGame() const { return currentGame; }
    bool IsLoading() const { return loading.IsRunning(); }

    /// Empty until loaded. A game takes its own kind with `GameData.As<MyData>()`.
    Asset<shell::GameData> GameData;

private:
    void OnCreate() override;
    void OnStart() override { LoadGame(); }
    void OnDestroy() override;
    Routine LoadAndInstantiate(std::string key);

    bool IsTest = false;
    std::string testGameKey = "EggGameData";
    Ref<BaseGameFramework> currentGame;
    RoutineHandle loading;
    Ref<ContentResourceManager> content;
};

}  // namespace mibbo::shell
