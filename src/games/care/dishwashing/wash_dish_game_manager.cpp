/*
 * Leads the game through its dishes and on to the ending. For each dish InitializeTheWashDishGame
 * sets STEP1 and brings a visitor, DoPrepareWashDishGame shows the sink, StartWashDishGame opens
 * the water step and StartBrushingGame the brushing step. MoveWashedPlate sends the dish and the
 * visitor away, and FinishWashDishGame either brings another dish or sets isEnding, which
 * PlayGameCore waits for. The flags isRegame, isNormalDishDone and isTablewareDishDone carry the
 * progress from dish to dish.
 */
#include "games/care/dishwashing/wash_dish_game_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "games/care/dishwashing/wash_dish_plate_control.h"
#include "rewards/overlay/overlay_ui_container.h"
#include "shell/common/common_constant.h"

namespace mibbo::games::dishwashing {

using namespace WashDishSoundDataManager;

MIBBO_REGISTER(WashDishGameManager);

WashDishGameManager::WashDishGameManager() {
    gameName = "dishwash";
    exitGameName = "dishwash_exit";
    replayLogsExit = true;
    homeSceneName = shell::CommonConstant::KitchenRoomScene;
    homeAds = false;
    praiseGame = shell::CommonConstant::GameName::Washing;
}

void WashDishGameManager::Describe(Fields<WashDishGameManager>& fields) {
    fields.Inherit<GameBase>();
    fields("characterController", &WashDishGameManager::characterController).Required();
    fields("sinkHeadSpeed", &WashDishGameManager::sinkHeadSpeed);
    fields("vCamManager", &WashDishGameManager::vCamManager).Required();
    fields("sinkHeadMgr", &WashDishGameManager::sinkHeadMgr).Required();
    fields("brushingToolMgr", &WashDishGameManager::brushingToolMgr).Required();
    fields("brushingBubbleParticle", &WashDishGameManager::brushingBubbleParticle).Required();
    fields("gameUIObj", &WashDishGameManager::gameUIObj).Required();
    fields("fingerGuide", &WashDishGameManager::fingerGuide).Required();
    fields("brushingSeconds", &WashDishGameManager::brushingSeconds);
    fields("endingPauseSeconds", &WashDishGameManager::endingPauseSeconds);
    fields.Call("HomeButtonClick", &WashDishGameManager::HomeButtonClick);
}

void WashDishGameManager::Check() const {
    if (sinkHeadSpeed <= 0 || brushingSeconds <= 0)
        throw DataError("sinkHeadSpeed and brushingSeconds must be above 0");
    if (!Object().Get<AudioSource>())
        throw DataError("the game needs an AudioSource for its water and bubbles");
}

void WashDishGameManager::OnCreate() {
    isStartGame = isStartWashDishGame = false;
    isTablewareDishDone = false;
    // True while one more dish may follow an ordinary one.
    isRegame = true;
    isNormalDishDone = false;
    fingerGuide->SetActive(false);
    if (const Ref<rewards::OverlayUIContainer> overlay = rewards::OverlayUIContainer::Instance())
        overlay->HideUI();
    Game::OnCreate();
}

Routine WashDishGameManager::PrepareGame() {
    co_await NextFrame{};
    gameUIObj->SetActive(true);
    InitializeTheWashDishGame(false);
    WashDishPlateControl::Instance()->InitializeDish();
}

Routine WashDishGameManager::PlayIntro() {
    sounds.PlayMusic(BGM);
    co_return;
}

Routine WashDishGameManager::PlayGameCore() {
    // FinishWashDishGame sets isEnding; until then the dishes advance through the other methods
    // while this routine waits.
    co_await Until{[this] { return isEnding; }};
}

Routine WashDishGameManager::ShowWashDishEnding() {
    gameState = DishWashGameState::ending;
    WashDishPlateControl::Instance()->PlayCleanParticle();
    // The wait lasts as long as the voice plus the pause. If the voice reports no length, both are
    // skipped and the UI goes off at once.
    if (const float seconds = PlayEndingSound(); seconds > 0) co_await Seconds{seconds + endingPauseSeconds};
    gameUIObj->SetActive(false);
}

void WashDishGameManager::InitializeTheWashDishGame(bool isNeedTableware) {
    gameStep = WashDishGameStep::STEP1;
    isStartGame = isStartWashDishGame = false;
    brushingToolMgr->ActivateBrushingTool(false);
    sinkHeadMgr->ActivateSinkHeadMoveableSpace(false);
    vCamManager->ActivateIntroVCam();
    characterController->StartToActivateIntroCharacter(isNeedTableware);
}

void WashDishGameManager::DoPrepareWashDishGame() {
    vCamManager->ActivateWashingVCam();
    characterController->PrepareWashingGame();
    // The guide stays until TryMoveSinkHead first hits the handle and calls DisabledFingerGuide.
    fingerGuide->SetActive(true);
}

void WashDishGameManager::StartWashDishGame() {
    WashDishPlateControl::Instance()->ActivatePlateObject(true);
    // SinkHeadManager reads gameStep on each fixed step, so from here on a drag can run the water.
    gameStep = WashDishGameStep::STEP2;
    ChangeDishWashState();
    sinkHeadMgr->ActivateSinkHeadMoveableSpace(true);
}

void WashDishGameManager::StartBrushingGame() {
    gameStep = WashDishGameStep::STEP3;
    ChangeDishWashState();
    brushingToolMgr->ActivateBrushingTool(true);
    sinkHeadMgr->ActivateSinkHeadMoveableSpace(false);
    sinkHeadMgr->SetColliderTrigger(true);
    // This also ends the water loop and the spray, which would otherwise go on into the brushing.
    sinkHeadMgr->ActivateWaterArea(false);
    // Each dish starts its brushing from zero.
    brushingTime = 0;
}

// Washing and brushing each advance the state by one, so a dish moves it by two. It stops one past
// dish4_bubble, and the cast relies on the enum values being consecutive.
void WashDishGameManager::ChangeDishWashState() {
    if (gameState <= DishWashGameState::dish4_bubble)
        gameState = static_cast<DishWashGameState>(static_cast<int>(gameState) + 1);
    Log::Info("Present WashDish game state : {}", EnumName(gameState));
}

void WashDishGameManager::MoveWashedPlate() {
    characterController->SendVisitorOut();
    WashDishPlateControl::Instance()->MoveWashedPlate();
}

void WashDishGameManager::MoveCameraToDryer(bool isNotMove) {
    // FinishWashDishGame changes these flags, so the order of the two calls matters: after a first
    // ordinary dish isRegame turns false, and a call made after that would switch to the drying
    // view.
    if (!isNotMove && ((isNormalDishDone && isTablewareDishDone) || !isRegame))
        vCamManager->ActivateDryVCam();
}

// Two ordinary dishes in a row end the game: the first clears isRegame, and the second falls
// through to the last branch. If tableware comes second instead, it sets isRegame and its own
// flag, and the third dish ends the game in the first branch.
void WashDishGameManager::FinishWashDishGame(bool isTableware) {
    if (isNormalDishDone && isTablewareDishDone) {
        isRegame = false;
        isEnding = true;
    } else if (isTableware) {
        NextDish(true);
        isRegame = true;
        isTablewareDishDone = true;
    } else if (isRegame) {
        NextDish(false);
        isRegame = false;
        isNormalDishDone = true;
    } else {
        isEnding = true;
    }
}

void WashDishGameManager::NextDish(bool isNeedTableware) {
    // The visitor comes first because its arrival draws the new plateData; before that
    // GetPlateData still returns the previous dish.
    InitializeTheWashDishGame(isNeedTableware);
    WashDishPlateControl::Instance()->InitializeDish();
}

void WashDishGameManager::DisabledFingerGuide() {
    fingerGuide->SetActive(false);
}

void WashDishGameManager::PlayIntroSound(WashDishType type) {
    const bool second = Random::Game().Range(0, 2) == 1;
    using namespace LocBrushSoundData;
    if (type == WashDishType::DAD) {
        sounds.Voice(second ? DISH_2_DAD : DISH_1_DAD);
    } else {
        sounds.Voice(second ? DISH_2 : DISH_1);
    }
}

float WashDishGameManager::PlayEndingSound() {
    using namespace LocBrushSoundData;
    constexpr std::string_view kEndings[] = {DISH_3, DISH_4, DISH_5, DISH_6};
    // The bound 4 must match the number of endings. The voice's length goes back to
    // ShowWashDishEnding, which waits for it.
    return sounds.Voice(kEndings[Random::Game().Range(0, 4)]);
}

// May be called again and again during a drag: a loop that is already playing is not restarted,
// and its volume returns to 1 if ControlLoop had lowered it.
void WashDishGameManager::PlayLoop(std::string_view name) {
    if (!sounds.IsLooping(name)) sounds.StartLoop(name);
    sounds.SetLoopVolume(1);
}

void WashDishGameManager::ControlLoop(std::string_view name, float volume) {
    // SetLoopVolume takes no name, so this check keeps a call for one loop from changing another
    // that is playing. StopLoop below checks for the same reason.
    if (sounds.IsLooping(name)) sounds.SetLoopVolume(volume);
}

void WashDishGameManager::StopLoop(std::string_view name) {
    if (sounds.IsLooping(name)) sounds.StopLoop();
}

}  // namespace mibbo::games::dishwashing
