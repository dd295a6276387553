/*
 * Passes the moments of the visitor's arrival clip on to the game manager. The two static flags
 * are swapped on the way: between ReadyToStartGame and EndOfDishOut isStartWashDishGame is false,
 * and TryMoveSinkHead moves nothing.
 */
#include "games/care/dishwashing/wash_dish_npc_animation_event_manager.h"

#include "games/care/dishwashing/wash_dish_game_manager.h"
#include "games/care/dishwashing/wash_dish_names.h"

namespace mibbo::games::dishwashing {

MIBBO_REGISTER(WashDishNPCAnimationEventManager);

void WashDishNPCAnimationEventManager::Describe(Fields<WashDishNPCAnimationEventManager>& fields) {
    fields.Call("ReadyToStartGame", &WashDishNPCAnimationEventManager::ReadyToStartGame);
    fields.Call("DoDishIn", &WashDishNPCAnimationEventManager::DoDishIn);
    fields.Call("EndOfDishOut", &WashDishNPCAnimationEventManager::EndOfDishOut);
}

void WashDishNPCAnimationEventManager::ReadyToStartGame() {
    const Ref<WashDishGameManager> game = WashDishGameManager::Instance();
    if (!game) return;
    WashDishGameManager::isStartGame = true;
    WashDishGameManager::isStartWashDishGame = false;
    game->DoPrepareWashDishGame();
}

void WashDishNPCAnimationEventManager::DoDishIn() {
    // Only a sound; the step of the game does not change here.
    if (const Ref<WashDishGameManager> game = WashDishGameManager::Instance())
        game->sounds.Play(WashDishSoundDataManager::DISH_PUT);
}

void WashDishNPCAnimationEventManager::EndOfDishOut() {
    const Ref<WashDishGameManager> game = WashDishGameManager::Instance();
    if (!game) return;
    WashDishGameManager::isStartGame = false;
    // Set before StartWashDishGame, so that touch already counts when the pre-rinse begins.
    WashDishGameManager::isStartWashDishGame = true;
    game->StartWashDishGame();
}

}  // namespace mibbo::games::dishwashing
