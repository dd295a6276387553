/*
 * Leads the player through the cooking game step by step. PrepareGame takes the data and registers
 * the message handlers, PlayIntro greets and sends the message that opens the first step, and from
 * then on button presses and messages move things along. A typical step hides its button, closes
 * its guide, turns the camera and opens the next guide. gameState, pourFinished and gameOver keep
 * late or repeated messages from running a step twice, and currentPotType carries the choice of
 * vessel through to the pouring. PlayGameCore simply waits until Ending has set gameFinished.
 */
#include "games/cooking/cooking_game_framework.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/messages/msg.h"
#include "games/cooking/camera_move_mgr.h"
#include "games/cooking/condiments.h"
#include "games/cooking/container_choice.h"
#include "games/cooking/container_ctrl.h"
#include "games/cooking/container_tool.h"
#include "games/cooking/cooking_characters.h"
#include "games/cooking/cooking_game_data.h"
#include "games/cooking/cooking_guide_ctrl.h"
#include "games/cooking/cooking_vessels.h"
#include "games/cooking/cutting_board_ctrl.h"
#include "games/cooking/ingredient_shelf.h"
#include "games/cooking/select_pot_ctrl.h"
#include "shell/common/common_constant.h"
#include "shell/games/game_player.h"

namespace mibbo::games::cooking {

using namespace CookingGameSoundNames;
using framework::Msg;

namespace {

/// The host scene's camera, which the game's own replaces.
constexpr char MAIN_CAMERA_NAME[] = "Camera";

// Accepts an empty reference, so optional scene objects can be passed without a test at each call.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void LookAt(CameraLookAtType type) {
    Msg::Send(CookingMsg::SetCameraLookAt, type);
}

}  // namespace

MIBBO_REGISTER(CookingGameFramework);

CookingGameFramework::CookingGameFramework() {
    gameName = "cooking";
    exitGameName = "cooking_exit";
    homeSceneName = shell::CommonConstant::KitchenRoomScene;
    homeSound = Button;
    sendsHomeMessage = true;
    praiseGame = services::CommonConstant::GameName::Cooking;
}

// basketCtrl, hob and homeButton may stay unset because they are only handed to Show. Controllers
// such as cuttingBoardCtrl are dereferenced directly and need a value.
void CookingGameFramework::Describe(Fields<CookingGameFramework>& fields) {
    fields.Inherit<GameBase>();
    fields("mibiCharacterCtrl", &CookingGameFramework::mibiCharacterCtrl).Required();
    fields("dadCharacterCtrl", &CookingGameFramework::dadCharacterCtrl).Required();
    fields("basketCtrl", &CookingGameFramework::basketCtrl);
    fields("cameraMoveMgr", &CookingGameFramework::cameraMoveMgr).Required();
    fields("cuttingBoardCtrl", &CookingGameFramework::cuttingBoardCtrl).Required();
    fields("selectPotCtrl", &CookingGameFramework::selectPotCtrl).Required();
    fields("selectIngredientPanel", &CookingGameFramework::selectIngredientPanel).Required();
    fields("guideCtrl", &CookingGameFramework::guideCtrl).Required();
    fields("FinishSelectIngredientBtn", &CookingGameFramework::FinishSelectIngredientBtn).Required();
    fields("cutBtnGuide", &CookingGameFramework::cutBtnGuide).Required();
    fields("FinishCutBtn", &CookingGameFramework::FinishCutBtn).Required();
    fields("FinishCookBtn", &CookingGameFramework::FinishCookBtn).Required();
    fields("condiments", &CookingGameFramework::condiments);
    fields("condimentMgr", &CookingGameFramework::condimentMgr).Required();
    fields("selectContainerPanel", &CookingGameFramework::selectContainerPanel).Required();
    fields("FinishSelectPanBtn", &CookingGameFramework::FinishSelectPanBtn).Required();
    fields("FinishPourIngredientBtn", &CookingGameFramework::FinishPourIngredientBtn).Required();
    fields("FinishGameBtn", &CookingGameFramework::FinishGameBtn).Required();
    fields("homeButton", &CookingGameFramework::homeButton);
    fields("cutButtonDelay", &CookingGameFramework::cutButtonDelay);
    fields("introWaitSeconds", &CookingGameFramework::introWaitSeconds);
    fields("cookingPotCtrl", &CookingGameFramework::cookingPotCtrl).Required();
    fields("fryingPanCtrl", &CookingGameFramework::fryingPanCtrl).Required();
    fields("hob", &CookingGameFramework::hob);
    fields.Call("ClickFinishSelectIngredient", &CookingGameFramework::ClickFinishSelectIngredient);
    fields.Call("ClickFinishCut", &CookingGameFramework::ClickFinishCut);
    fields.Call("ClickFinishCook", &CookingGameFramework::ClickFinishCook);
    fields.Call("ClickFinishSelectPan", &CookingGameFramework::ClickFinishSelectPan);
    fields.Call("ClickFinishPourIngredient", &CookingGameFramework::ClickFinishPourIngredient);
    fields.Call("ClickFinishGame", &CookingGameFramework::ClickFinishGame);
}

// Null while no game exists and until PrepareGame has found its data, so callers have to test the
// result.
const CookingGameData* CookingGameFramework::Data() {
    const Ref<CookingGameFramework> game = Instance();
    return game ? game->_gameData : nullptr;
}

void CookingGameFramework::CheckGuide(CookingStep step) {
    if (guideCtrl) guideCtrl->CheckGuide(step);
}

Routine CookingGameFramework::PrepareGame() {
    gameState = CookingGameState::step1_ingredient_select;
    const Ref<shell::GamePlayer> player = shell::GamePlayer::Instance();
    const Asset<CookingGameData> data =
        player ? player->GameData.As<CookingGameData>() : Asset<CookingGameData>{};
    // Without data the game stops before any handler is registered, and PlayIntro ends at once
    // because _gameData is still null.
    if (!data) {
        Log::Error("GameData is null");
        co_return;
    }
    // A plain pointer, which relies on the asset staying loaded for as long as the game uses it.
    _gameData = &*data;
    sounds.soundData = data->SoundData;
    sounds.locSoundData = data->loc_SoundData;
    isGamePlaying = true;
    DisableMainCamera();
    // Has to come before the intro, whose last act is to send ClickBaskGuide; with no handler in
    // place the first step would not open.
    RegisterEvents();
    currentPotType = PotType::CookingPot;
    // The closing reaction is chosen from these uses, so seasoning from an earlier round must not
    // remain.
    condimentMgr->ClearUseCondimentData();
    co_await NextFrame{};
}

Routine CookingGameFramework::PlayIntro() {
    if (!_gameData) co_return;
    sounds.PlayMusic(BGM);
    co_await Seconds{introWaitSeconds};
    mibiCharacterCtrl->PlayAnimation(CookingAnimation::BabyGreeting);
    dadCharacterCtrl->PlayAnimation(CookingAnimation::DadGreeting);
    sounds.Play(Greet);
    sounds.Voice(COOKING_1);
    // Each voice is awaited before the next, so the two lines don't overlap and the first step
    // opens after the second has been spoken.
    co_await sounds.Ended(COOKING_1);
    sounds.Voice(COOKING_2);
    co_await sounds.Ended(COOKING_2);
    Msg::Send(CookingMsg::ClickBaskGuide);
    co_await NextFrame{};
}

// The steps run on the bus and the buttons; the praise follows once Mibbo has reacted.
Routine CookingGameFramework::PlayGameCore() {
    // Ending sets the flag after the reaction has been shown, so the flow stays here through
    // cooking, feeding and reacting.
    co_await Until{[this] { return gameFinished; }};
}

// The handlers' parameters follow what each message carries: SelectPot receives the PotType, and
// ShowFinishSelectContainerBtn a scene object that it ignores.
void CookingGameFramework::RegisterEvents() {
    Msg::Add(CookingMsg::ClickBaskGuide, this, &CookingGameFramework::ClickBaskGuide);
    Msg::Add(CookingMsg::PutIngredientToCuttingBoard, this,
             &CookingGameFramework::PutIngredientToCuttingBoard);
    Msg::Add(CookingMsg::SelectPot, this, &CookingGameFramework::SelectPot);
    Msg::Add(CookingMsg::BeginCook, this, &CookingGameFramework::BeginCook);
    Msg::Add(CookingMsg::ShowFinishCookBtn, this, &CookingGameFramework::ShowFinishCookBtn);
    Msg::Add(CookingMsg::ShowFinishSelectContainerBtn, this,
             &CookingGameFramework::ShowFinishSelectContainerBtn);
    Msg::Add(CookingMsg::OnFinishPourIngredient, this, &CookingGameFramework::OnFinishPourIngredient);
    Msg::Add(CookingMsg::ShowFinishGameBtn, this, &CookingGameFramework::ShowFinishGameBtn);
    Msg::Add(CookingMsg::GameOver, this, &CookingGameFramework::GameOver);
}

void CookingGameFramework::DisableMainCamera() {
    if (const Ref<SceneObject> hostCamera = Scenes::Find(MAIN_CAMERA_NAME)) {
        // The name is compared again, so an object found by a looser match is left on.
        if (hostCamera->Name() == MAIN_CAMERA_NAME) hostCamera->SetActive(false);
    }
}

// The steps are passed as member pointers, so every button routed through here clicks before its
// step runs.
void CookingGameFramework::StepButton(void (CookingGameFramework::*step)()) {
    sounds.Play(Button);
    (this->*step)();
}

void CookingGameFramework::ShowFamily(bool shown) {
    Show(&mibiCharacterCtrl->Object(), shown);
    Show(&dadCharacterCtrl->Object(), shown);
}

// The family is hidden while the player works at the desk; OnFinishCut brings them back for the
// choice of pot.
void CookingGameFramework::ClickBaskGuide() {
    LookAt(CameraLookAtType::Desk);
    cuttingBoardCtrl->HideKnife();
    Show(basketCtrl, false);
    Show(&selectIngredientPanel->Object(), true);
    Show(&cuttingBoardCtrl->Object(), true);
    cuttingBoardCtrl->MoveToTable();
    ShowFamily(false);
    sounds.Voice(COOKING_3);
    guideCtrl->OpenGuide(CookingStep::SelectIngredient);
}

void CookingGameFramework::PutIngredientToCuttingBoard() {
    // Pieces may also reach the board after the selection is over, and the state test keeps them
    // from bringing the button back.
    if (gameState == CookingGameState::step1_ingredient_select) Show(FinishSelectIngredientBtn, true);
}

void CookingGameFramework::OnFinishSelectIngredient() {
    // Set before the routine starts, so PutIngredientToCuttingBoard is already shut out while the
    // view changes.
    gameState = CookingGameState::step2_cutting;
    guideCtrl->CloseGuide(CookingStep::SelectIngredient);
    StartRoutine(OnFinishSelectIngredientRoutine());
}

Routine CookingGameFramework::OnFinishSelectIngredientRoutine() {
    Show(FinishSelectIngredientBtn, false);
    Msg::Send(CookingMsg::ClearIngredient);
    Msg::Send(CookingMsg::LockIngredientDrag);
    Show(&selectIngredientPanel->Object(), false);
    LookAt(CameraLookAtType::CuttingBoard);
    cuttingBoardCtrl->ShowKnife();
    cutBtnGuide->Hide();
    sounds.Voice(COOKING_4);
    guideCtrl->OpenGuide(CookingStep::CutIngredient);
    // The knife and the guide are there at once, while the button to finish follows after
    // cutButtonDelay, leaving time to cut before the step can be ended.
    co_await Seconds{cutButtonDelay};
    Show(FinishCutBtn, true);
}

// gameState stays at step2_cutting while the pot is being chosen; SelectPot moves it on.
void CookingGameFramework::OnFinishCut() {
    guideCtrl->CloseGuide(CookingStep::CutIngredient);
    Show(FinishCutBtn, false);
    ShowFamily(true);
    cutBtnGuide->Hide();
    cuttingBoardCtrl->MoveToLeft();
    Show(&selectPotCtrl->Object(), true);
    selectPotCtrl->MoveIn();
    LookAt(CameraLookAtType::SelectPot);
    guideCtrl->OpenGuide(CookingStep::SelectPot);
}

void CookingGameFramework::SelectPot(PotType type) {
    guideCtrl->CloseGuide(CookingStep::SelectPot);
    ShowFamily(false);
    LookAt(CameraLookAtType::Cooking);
    // A type other than CookingPot is treated as the frying pan, both for the vessel shown and for
    // the guide and state.
    const bool pot = type == PotType::CookingPot;
    SceneObject& vessel = pot ? cookingPotCtrl->Object() : fryingPanCtrl->Object();
    vessel.SetActive(true);
    Show(hob, true);
    guideCtrl->OpenGuide(pot ? CookingStep::ScrapeIngredient_CookingPot
                             : CookingStep::ScrapeIngredient_FryingPan);
    // Read again later by the container panel, by ChosenVessel and for the pouring guide, so it
    // must be set before cooking ends.
    currentPotType = type;
    gameState = pot ? CookingGameState::step3_boiling : CookingGameState::step3_frying;
    cuttingBoardCtrl->MoveSidePot(type);
}

void CookingGameFramework::BeginCook() {
    // The message doesn't say which vessel is in use, so both scraping guides are closed.
    guideCtrl->CloseGuide(CookingStep::ScrapeIngredient_FryingPan);
    guideCtrl->CloseGuide(CookingStep::ScrapeIngredient_CookingPot);
    SetCondimentsClickable(true);
    sounds.Voice(COOKING_5);
    guideCtrl->OpenGuide(CookingStep::SelectSeasoning);
}

void CookingGameFramework::ShowFinishCookBtn() {
    Show(FinishCookBtn, true);
}

// The cooking pot is put away at once, whereas the frying pan needs a wait and is left to the
// routine started below. The camera, the panel and the condiments change without waiting for it.
void CookingGameFramework::OnFinishCook() {
    gameState = CookingGameState::step4_plate_select;
    guideCtrl->CloseGuide(CookingStep::SelectSeasoning);
    Msg::Send(CookingMsg::ClickFinishCookBtn);
    Show(FinishCookBtn, false);
    Show(&dadCharacterCtrl->Object(), false);
    // Mibbo is switched on before ShowCenter, which places him and plays an animation on him.
    Show(&mibiCharacterCtrl->Object(), true);
    mibiCharacterCtrl->ShowCenter();
    LookAt(CameraLookAtType::SelectContainer);
    Show(hob, false);
    cookingPotCtrl->SetWaterSpeed(0);
    Show(&cookingPotCtrl->Object(), false);
    Show(cookingPotCtrl->tool, false);
    StartRoutine(OnFinishCookRoutine());
    selectContainerPanel->ShowPanel(currentPotType);
    Show(&selectContainerPanel->Object(), true);
    SetCondimentsClickable(false);
}

Routine CookingGameFramework::OnFinishCookRoutine() {
    // An inactive pan was not the vessel used, so nothing needs putting away. For an active one
    // the awaited call must finish before the pan is hidden.
    if (!fryingPanCtrl->Object().IsActive()) co_return;
    co_await fryingPanCtrl->DestoryIngredientRb({});
    Show(&fryingPanCtrl->Object(), false);
    Show(fryingPanCtrl->tool, false);
}

// Whatever is not FryingPan gives the cooking pot, matching the default set in PrepareGame.
// Returning the shared Pan type lets the pouring steps treat both alike.
Ref<Pan> CookingGameFramework::ChosenVessel() const {
    if (currentPotType == PotType::FryingPan) return Ref<Pan>(fryingPanCtrl.Get());
    return Ref<Pan>(cookingPotCtrl.Get());
}

void CookingGameFramework::ShowFinishSelectContainerBtn(Ref<SceneObject>) {
    Show(FinishSelectPanBtn, true);
}

void CookingGameFramework::OnFinishSelectPan() {
    // The press has no effect while a container is loading or none is chosen, since the pouring
    // needs one on the table. State and button are unchanged, so the player can press again.
    if (selectContainerPanel->IsLoadingContainer() || !selectContainerPanel->CurrentObj()) return;
    gameState = CookingGameState::step5_plating;
    Show(&selectContainerPanel->Object(), false);
    Show(FinishSelectPanBtn, false);
    LookAt(CameraLookAtType::FoodPlating);
    const Ref<Pan> vessel = ChosenVessel();
    // The vessel was hidden when cooking finished. It is moved to the table before it is switched
    // on, so it does not show at the stove first.
    vessel->Object().SetPosition(vessel->tablePos->Position());
    vessel->Object().SetActive(true);
    vessel->InitPour();
    guideCtrl->OpenGuide(currentPotType == PotType::FryingPan ? CookingStep::PourIngredient_FryingPan
                                                              : CookingStep::PourIngredient_CookingPot);
    Show(FinishPourIngredientBtn, true);
}

void CookingGameFramework::OnFinishPourIngredient() {
    // The first call in the plating step passes and sets the flag; a second returns here.
    // Otherwise PourFinish and DishPouringCompleted would run twice for one dish.
    if (pourFinished || gameState != CookingGameState::step5_plating) return;
    pourFinished = true;
    guideCtrl->CloseGuide(CookingStep::PourIngredient_CookingPot);
    guideCtrl->CloseGuide(CookingStep::PourIngredient_FryingPan);
    StartRoutine(OnFinishPourIngredientRoutine());
}

Routine CookingGameFramework::OnFinishPourIngredientRoutine() {
    Show(FinishPourIngredientBtn, false);
    // The pouring has to be over before the container is told so, because DishPouringCompleted
    // decides between feeding and ending by what has arrived in the dish.
    co_await ChosenVessel()->PourFinish();
    Msg::Send(CookingMsg::ClearIngredient);
    mibiCharacterCtrl->OpenEyes();
    if (const Ref<SceneObject> placed = selectContainerPanel->CurrentObj()) {
        if (const Ref<ContainerCtrl> container = placed->Get<ContainerCtrl>())
            container->DishPouringCompleted();
    }
}

void CookingGameFramework::ShowFinishGameBtn() {
    Show(FinishGameBtn, true);
    // Leaving the plating state also makes OnFinishPourIngredient ignore a message that comes
    // during feeding.
    gameState = CookingGameState::step6_tovo_eating;
}

void CookingGameFramework::GameOver() {
    // GameOver can be sent repeatedly, for instance at each drag update in which an empty spoon
    // touches an empty dish, so only the first one starts the ending.
    if (gameOver) return;
    gameOver = true;
    gameState = CookingGameState::step7_recation_ending;
    guideCtrl->CloseGuide(CookingStep::FeedDishes);
    if (const Ref<SceneObject> placed = selectContainerPanel->CurrentObj()) {
        placed->SetActive(false);
        if (const Ref<ContainerCtrl> container = placed->Get<ContainerCtrl>()) {
            // The spoon is hidden through its own object as well as the dish, so it can't stay in
            // view during the reaction.
            if (container->tool) container->tool->Object().SetActive(false);
        }
    }
    isGamePlaying = false;
    Show(FinishGameBtn, false);
    StartRoutine(Ending());
}

// The praise follows Mibbo's reaction, as the flow's last step; Home is on the praise then.
Routine CookingGameFramework::Ending() {
    // Passes no callback because the wait itself gives the order: reaction first, then the home
    // button goes, then gameFinished releases PlayGameCore.
    co_await mibiCharacterCtrl->EatEnding({});
    Show(homeButton, false);
    gameFinished = true;
}

void CookingGameFramework::OpenGuide(CookingStep step) {
    if (guideCtrl) guideCtrl->OpenGuide(step);
}

// They stand by the vessel only while it cooks, so that the dish has the table to itself.
void CookingGameFramework::SetCondimentsClickable(bool clickable) {
    // Entries are dereferenced as they stand, so the list may not hold an empty reference.
    // Visibility and clickability change together: on in BeginCook, off in OnFinishCook.
    for (const Ref<Condiment>& condiment : condiments) {
        condiment->isCanClick = clickable;
        condiment->Object().SetActive(clickable);
    }
}

}  // namespace mibbo::games::cooking
