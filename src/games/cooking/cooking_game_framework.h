#pragma once

// The cooking game, hosted by GamePlayer under "CookingGameData". Its intro greets; from then on its parts
// tell it on the bus how far the child has come, its step buttons move it on, and it moves the camera, shows
// and hides the kitchen's parts, opens and closes the hands, and speaks.
//
// The child: picks vegetables from the shelf onto the board, cuts them, chooses the pot or the pan, and so on
// to feeding Mibbo and his taste.

#include "games/cooking/cooking_names.h"
#include "shell/games/game_base.h"

namespace mibbo::games::cooking {

class CameraMoveMgr;
class CookingGameData;
class Condiment;
class CondimentMgr;
class CookingGuideCtrl;
class CookingPot;
class FryingPan;
class CuttingBoardCtrl;
class BtnGuide;
class DadCharacterCtrl;
class MibiCharacterCtrl;
class SelectIngredientPanel;
class SelectPotCtrl;
class SelectContainerPanel;

class CookingGameFramework final : public shell::Game<CookingGameFramework> {
public:
    static void Describe(Fields<CookingGameFramework>& fields);
    CookingGameFramework();

    /// The running game's data, or null.
    static const CookingGameData* Data();

    void PlaySound(std::string_view name) { sounds.Play(name); }
    void PlaySpeakAudio(std::string_view name) { sounds.Voice(name); }
    /// The one loop of cooking, the fire under the pot or the sizzle of the pan; Home silences it.
    void StartCookingLoop(std::string_view name) { sounds.StartLoop(name); }
    void StopCookingLoop() { sounds.StopLoop(); }
    void KeepPlaying(std::string_view name) { sounds.KeepPlaying(name); }
    /// The child acted in that step: its hand goes.
    void CheckGuide(CookingStep step);

    // The steps, as the bus and the buttons call them.
    void ClickBaskGuide();
    void PutIngredientToCuttingBoard();
    void OnFinishSelectIngredient();
    void OnFinishCut();
    void SelectPot(PotType type);
    void BeginCook();
    void ShowFinishCookBtn();
    void OnFinishCook();
    void ClickFinishCook() { StepButton(&CookingGameFramework::OnFinishCook); }
    void ShowFinishSelectContainerBtn(Ref<SceneObject> placed);
    /// Ignored while a dish is still coming, or when there is none.
    void OnFinishSelectPan();
    void ClickFinishSelectPan() { StepButton(&CookingGameFramework::OnFinishSelectPan); }
    /// Once a game, however often the vessel or the button says so.
    void OnFinishPourIngredient();
    void ClickFinishPourIngredient() { StepButton(&CookingGameFramework::OnFinishPourIngredient); }
    void ShowFinishGameBtn();
    /// Once a game: Mibbo shows how it tasted, then the praise.
    void GameOver();
    void ClickFinishGame() { StepButton(&CookingGameFramework::GameOver); }
    void CheckGuideStep(CookingStep step) { CheckGuide(step); }
    void OpenGuide(CookingStep step);
    void ClickFinishSelectIngredient() { StepButton(&CookingGameFramework::OnFinishSelectIngredient); }
    void ClickFinishCut() { StepButton(&CookingGameFramework::OnFinishCut); }

    CookingGameState GameState() const { return gameState; }
    PotType CurrentPotType() const { return currentPotType; }
    bool IsGamePlaying() const { return isGamePlaying; }

    Ref<MibiCharacterCtrl> mibiCharacterCtrl;
    Ref<DadCharacterCtrl> dadCharacterCtrl;
    Ref<SceneObject> basketCtrl;
    Ref<CameraMoveMgr> cameraMoveMgr;
    Ref<CuttingBoardCtrl> cuttingBoardCtrl;
    Ref<SelectPotCtrl> selectPotCtrl;
    /// The stew pot and the frying pan as they stand to be cooked in.
    Ref<CookingPot> cookingPotCtrl;
    Ref<FryingPan> fryingPanCtrl;
    /// What the vessel cooks on; it stands on the island only while it does.
    Ref<SceneObject> hob;
    Ref<SelectIngredientPanel> selectIngredientPanel;
    Ref<CookingGuideCtrl> guideCtrl;
    Ref<SceneObject> FinishSelectIngredientBtn;
    Ref<BtnGuide> cutBtnGuide;
    Ref<SceneObject> FinishCutBtn;
    Ref<SceneObject> FinishCookBtn;
    std::vector<Ref<Condiment>> condiments;
    Ref<SelectContainerPanel> selectContainerPanel;
    Ref<SceneObject> FinishSelectPanBtn;
    Ref<SceneObject> FinishPourIngredientBtn;
    Ref<SceneObject> FinishGameBtn;
    Ref<CondimentMgr> condimentMgr;
    Ref<SceneObject> homeButton;
    /// Seconds from the start of cutting to its Next button.
    float cutButtonDelay = 1;
    float introWaitSeconds = 1;

private:
    Routine PrepareGame() override;
    Routine PlayIntro() override;
    Routine PlayGameCore() override;
    Routine PlayOutro() override { co_return; }
    std::string ExitStep() const override { return std::string(EnumName(gameState)); }

    void RegisterEvents();
    void DisableMainCamera();
    void ShowFamily(bool shown);
    void SetCondimentsClickable(bool clickable);
    void StepButton(void (CookingGameFramework::*step)());
    Routine OnFinishSelectIngredientRoutine();
    Routine OnFinishCookRoutine();
    Routine OnFinishPourIngredientRoutine();
    Routine Ending();
    Ref<class Pan> ChosenVessel() const;

    const CookingGameData* _gameData = nullptr;
    CookingGameState gameState = CookingGameState::step1_ingredient_select;
    PotType currentPotType = PotType::CookingPot;
    bool isGamePlaying = false;
    bool gameFinished = false;
    bool pourFinished = false;
    bool gameOver = false;
};

}  // namespace mibbo::games::cooking
