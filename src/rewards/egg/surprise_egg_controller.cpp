/*
 * Runs the egg game from first tap to the prize's room. Taps crack the egg until canTouch falls,
 * which lets PlayGameCore finish; PlayOutro then obtains the prize and shows the toy, and
 * ShowEnding flies it off and changes scene. The stages share canTouch and prize, while the item
 * controller's signal spends the egg through OnGenerateItem and leaves the prize's data for
 * MoveScene.
 */
#include "rewards/egg/surprise_egg_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/render/camera.h"
#include "engine/storage/stored_settings.h"
#include "framework/sound/orv_sound_manager.h"
#include "rewards/display/prize_room.h"
#include "rewards/egg/egg_game_data.h"
#include "rewards/egg/egg_rumble.h"
#include "rewards/egg/egg_timer.h"
#include "rewards/egg/surprise_egg_item_controller.h"
#include "shell/collection/not_kept.h"
#include "shell/common/device_helper.h"
#include "shell/games/game_data_key.h"
#include "shell/games/game_player.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::rewards {
namespace {

namespace GameDataKey = shell::GameDataKey;

// Times both the rumble and the wait between the egg's last animation and the toy's appearance.
constexpr float EGG_OPEN_TOTAL_TIME_SEC = 2;
constexpr float EndingDuration = 1;
constexpr Vec2 kFlightEndInViewport{0, 0.85f};

framework::OrvSoundManager& Sounds() {
    return *framework::OrvSoundManager::Instance();
}

void Leave(std::string room) {
    Sounds().StopBGM();
    shell::TransitionManager::Instance()->LoadLevel(std::move(room));
}

}  // namespace

MIBBO_REGISTER(EggGameData);

void SurpriseEggController::Describe(Fields<SurpriseEggController>& fields) {
    using Self = SurpriseEggController;
    fields("_itemController", &Self::_itemController).Required();
    fields("eggAnim", &Self::eggAnim).Required();
    fields("toyAnim", &Self::toyAnim).Required();
    fields("toyObj", &Self::toyObj).Required();
    fields("itemRenderTextureTrans", &Self::itemRenderTextureTrans).Required();
    fields("particleTrans", &Self::particleTrans).Required();
    fields("toyCam", &Self::toyCam).Required();
    fields("tapHint", &Self::tapHint);
    fields("tapHintWait", &Self::tapHintWait);
    fields.Call("SurpriseEggClick", &Self::SurpriseEggClick);
    fields.Call("HomeButton", &Self::HomeButton);
    fields.Call("MoveScene", &Self::MoveScene);
}
MIBBO_REGISTER(SurpriseEggController);

Routine SurpriseEggController::PrepareGame() {
    const Asset<EggGameData> gameData = shell::GamePlayer::Instance()->GameData.As<EggGameData>();
    if (!gameData) co_return Log::Error("GameData is null");
    // Must be connected before PlayOutro asks for a prize, since OnGenerateItem is what spends the
    // egg.
    _itemController->callbackGenerateItem.Connect(this, &SurpriseEggController::OnGenerateItem);
    itemRenderTextureTrans->SetLocalScale(Vec3(shell::DeviceHelper::Instance()->IsMobile() ? 1.5f : 2.f));
    if (const auto* music = gameData->SoundData->GetSoundClipByName(EggGameSoundNames::BGM))
        Sounds().PlayBGM(music->clip);
}

Routine SurpriseEggController::PlayIntro() {
    co_await NextFrame();
}

Routine SurpriseEggController::PlayGameCore() {
    co_await While{[this] { return canTouch; }};
}

/// Not while the child is on the way home: an egg that opened then would be spent unseen.
bool SurpriseEggController::TakesTouches() const {
    return canTouch && !shell::TransitionManager::Instance()->IsLoading();
}

void SurpriseEggController::SurpriseEggClick() {
    if (!TakesTouches()) return;
    // The tap that passes the limit still counts: with a limit of 3, the one that makes the count
    // 4 plays its crack and its hit animation, then ends the touching. An animation is therefore
    // needed for that number too.
    canTouch = ++_crackCount <= MaxCrackCount;
    Sounds().PlayCurrentSceneSound(EggGameSoundNames::Crack);
    Sounds().PlayCurrentSceneSound(EggGameSoundNames::Touch);
    eggAnim->Play(fmt::format("SurpriseEgg_Hit{:02}", _crackCount));
    if (!tapHint) return;
    tapHint->SetActive(false);
    // Each tap restarts the wait, so the hint returns only after a pause of tapHintWait. Touches
    // are checked again when it fires, as a scene change may have begun meanwhile.
    tapHintTimer.Stop();
    if (canTouch) tapHintTimer = StartAfter(tapHintWait, [this] { tapHint->SetActive(TakesTouches()); });
}

void SurpriseEggController::HomeButton() {
    // Ignored once the last tap has landed, so the outro can't be cut short from here.
    if (TakesTouches()) Leave(shell::CommonConstant::LivingRoomScene);
}

Routine SurpriseEggController::PlayOutro() {
    // Started, not awaited: the device shakes while the prize is being obtained.
    StartRoutine(EggRumble(EGG_OPEN_TOTAL_TIME_SEC));
    prize = co_await _itemController->CorGenerateItem();
    // With prize left empty, ShowEnding does nothing, and this return is what takes the player
    // home.
    if (!prize) {
        if (_itemController->WasNotStored()) {
            shell::SayNotKept();
        } else {
            Log::Error("[SurpriseEggController] There are no prizes: the egg stays unspent");
        }
        co_return Leave(shell::CommonConstant::LivingRoomScene);
    }

    eggAnim->Play("SurpriseEgg_Hit_End");
    co_await Seconds(EGG_OPEN_TOTAL_TIME_SEC);
    toyObj->SetActive(true);
    toyAnim->Play("SurpriseEgg_Toy_DropToy");
    Sounds().PlayCurrentSceneSound(EggGameSoundNames::Open);
    Sounds().PlayCurrentSceneSound(EggGameSoundNames::ToyAppear);
}

void SurpriseEggController::OnGenerateItem(const shell::SurpriseEggDataInfo& info) {
    // The flag tells which egg was opened, so just that one is spent; either way the change is
    // stored at once.
    if (GameDataKey::FromTimerEgg) {
        EggTimer::Instance()->UseItem();
    } else {
        StoredSettings::SetInt(GameDataKey::DailyEggCompleted, 1);
        StoredSettings::Save();
    }
    GameDataKey::RewardDataInfo = info;
}

Routine SurpriseEggController::ShowEnding() {
    if (!prize) co_return;
    co_await Seconds(2.5);
    // Ids count from 1 and the clips from 0, so prize 1 speaks clip 0.
    Sounds().PlayCurrentSceneLocSound(prize->id - 1);
    co_await Seconds(2.5);

    // The depth is the camera's distance from z = 0: at z -10 it is 10, which puts the target on
    // that plane if the camera looks straight along z.
    const Vec3 target =
        toyCam->ViewportToWorld({kFlightEndInViewport, std::abs(toyCam->Object().Position().z)});
    Tweens::Move(particleTrans, target, EndingDuration).SetEase(Ease::InBack);
    // The toy may be absent; the particles then fly alone.
    if (const Ref<SceneObject> toy = _itemController->InstantiatedItem()) {
        Tweens::Move(toy, target, EndingDuration).SetEase(Ease::InBack);
        Tweens::Scale(toy, 0.f, EndingDuration).SetEase(Ease::InBack);
    }
    co_await Seconds(0.25);
    Sounds().PlayCurrentSceneSound(EggGameSoundNames::Inventory);
    // Together with the quarter second above, this outlasts the one-second flight.
    co_await Seconds(1);
    // Not awaited, so this routine ends two seconds before the scene changes.
    StartAfter(2, [this] { MoveScene(); });
}

void SurpriseEggController::MoveScene() {
    // Without prize data there is no room to go to: the music stops and the scene stays.
    if (!GameDataKey::RewardDataInfo) return Sounds().StopBGM();
    Leave(RoomSceneOf(GameDataKey::RewardDataInfo->nameKey));
}

}  // namespace mibbo::rewards
