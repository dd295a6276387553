/*
 * Runs the game from the squeezed toothpaste to the praise panel, partly in the base game's
 * routines and partly in steps set off by animations. The judged press starts a reaction, whose
 * end starts brushing; the touch loop then runs until enough germs are dead and plays the end of
 * brushing. The rinse animation reports its own end, and the closing lines set the flag that the
 * outro waits for. Leaving the mouth is a side loop, which hides brush and germs until Mibbo's
 * reaction is over.
 */
#include "games/care/brushing/brush_game_manager.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "games/care/brushing/mibbo_face_controller.h"
#include "games/care/brushing/tooth_paste_manager.h"
#include "games/care/brushing/ui_manager.h"
#include "games/care/brushing/vcam_manager.h"
#include "games/care/brushing/virus_spawn_manager.h"
#include "platform/device/device.h"
#include "services/ads/ads_manager.h"
#include "shell/common/common_constant.h"
#include "shell/praise/praise_motion_panel_ctrl.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::games::brushing {

using namespace BrushAnimationParameter;

// Being static, it outlives the scene, and a replay loads the scene again; OnCreate therefore
// clears it.
bool BrushGameManager::isBrushMoving = false;

MIBBO_REGISTER(BrushGameManager);

BrushGameManager::BrushGameManager() {
    gameName = "toothbrush";
    exitGameName = "toothbrush_exit";
    homeSceneName = shell::CommonConstant::BathRoomScene;
    praiseGame = shell::CommonConstant::GameName::Brushing;
}

void BrushGameManager::Describe(Fields<BrushGameManager>& fields) {
    fields.Inherit<GameBase>();
    fields("zuvMgr", &BrushGameManager::zuvMgr).Required();
    fields("toothPasteMgr", &BrushGameManager::toothPasteMgr).Required();
    fields("vCamMgr", &BrushGameManager::vCamMgr).Required();
    // This, toothBrushGuide and endingObj may be left empty, so every use of them in the flow
    // tests them first.
    fields("mibboFaceController", &BrushGameManager::mibboFaceController);
    fields("virusSpawnMgr", &BrushGameManager::virusSpawnMgr).Required();
    fields("brushTool", &BrushGameManager::brushTool).Required();
    fields("cupObj", &BrushGameManager::cupObj).Required();
    fields("transitionParticle", &BrushGameManager::transitionParticle).Required();
    // Not marked as required, but Check refuses a mask of all layers or of none.
    fields("brushMoveLayerMask", &BrushGameManager::brushMoveLayerMask);
    fields("brushMoveSpeed", &BrushGameManager::brushMoveSpeed);
    fields("moveableSpace", &BrushGameManager::moveableSpace).Required();
    fields("notTouchableSpace_1", &BrushGameManager::notTouchableSpace_1).Required();
    fields("notTouchableSpace_3", &BrushGameManager::notTouchableSpace_3).Required();
    fields("toothBrushGuide", &BrushGameManager::toothBrushGuide);
    fields("toothPasteGuide", &BrushGameManager::toothPasteGuide).Required();
    fields("toothPasteFingerGuide", &BrushGameManager::toothPasteFingerGuide).Required();
    fields("endingObj", &BrushGameManager::endingObj);
    fields("tabletEndingPosition", &BrushGameManager::tabletEndingPosition);
    fields("mainUI", &BrushGameManager::mainUI).Required();
    fields("BrushingGameStartEvent", &BrushGameManager::BrushingGameStartEvent);
    fields("BrushingGameEndEvent", &BrushGameManager::BrushingGameEndEvent);
    fields("brushingStartSeconds", &BrushGameManager::brushingStartSeconds);
    fields("rinseDelaySeconds", &BrushGameManager::rinseDelaySeconds);
    fields("endingPauseSeconds", &BrushGameManager::endingPauseSeconds);

    fields.Call("HomeButtonClick", &BrushGameManager::HomeButtonClick);
    fields.Call("SetSqueezingToothPasteAvailable", &BrushGameManager::SetSqueezingToothPasteAvailable);
    fields.Call("ShowBrushingGameEnding", &BrushGameManager::ShowBrushingGameEnding);
    fields.Call("PlayBrushingShowSound", &BrushGameManager::PlayBrushingShowSound);
    fields.Call("PlayToothPasteShowSound", &BrushGameManager::PlayToothPasteShowSound);
    fields.Call("PlaySplitWaterSound", &BrushGameManager::PlaySplitWaterSound);
    fields.Call("PlaySmileSound", &BrushGameManager::PlaySmileSound);
    fields.Call("PlayGargleSound", &BrushGameManager::PlayGargleSound);
    fields.Call("PlayRinseOutSound", &BrushGameManager::PlayRinseOutSound);
}

void BrushGameManager::Check() const {
    // Lines are spoken by name, and a name that the table lacks is a fault; the count catches a table that
    // was written for another game.
    if (sounds.locSoundData && sounds.locSoundData->lines.size() != kVoiceLines.size())
        throw DataError(fmt::format("locSoundData needs the game's {} lines", kVoiceLines.size()));
    // The brush glides over its own surface: a mask that took in his face or the areas would catch on them.
    if (brushMoveLayerMask == LayerMask::All() || brushMoveLayerMask == LayerMask::None())
        throw DataError("brushMoveLayerMask needs the brushing surface's own layer");
}

void BrushGameManager::OnCreate() {
    isOnceToothPaste = false;
    isGameEnd = false;
    isBrushMoving = false;
    brushTool->SetActive(false);
    cupObj->SetActive(false);
    if (toothBrushGuide) toothBrushGuide->SetActive(false);
    if (endingObj) endingObj->SetActive(false);
    toothPasteFingerGuide->SetActive(false);
    Game::OnCreate();
}

void BrushGameManager::OnStart() {
    // The first event leads from the judged press into brushing; the second brings the brush back
    // after he has reacted to losing it.
    zuvMgr->OnAnimationEnd.Connect(this, &BrushGameManager::ZuvAnimationEnd);
    zuvMgr->OnReactionAnimatorEnd.Connect(this, &BrushGameManager::ZuvReactionAnimatorEnd);
    // The areas stay off until BrushingStart, so nothing can meet them during the toothpaste step.
    for (const Ref<SceneObject>& space : {moveableSpace, notTouchableSpace_1, notTouchableSpace_3})
        space->SetActive(false);
    Game::OnStart();
}

Routine BrushGameManager::PrepareGame() {
    // Taken before brushing can move it, as the place that the brush is put back to.
    _beforePosition = brushTool->Position();
    co_await NextFrame{};
}

Routine BrushGameManager::PlayIntro() {
    sounds.PlayMusic(BrushGameSoundData::BGM);
    // The intro ends without waiting for the spoken line to finish.
    PlayVoice(LocBrushSoundData::BRUSHTIME);
    co_return;
}

/// Every frame it follows touch 0; the end of brushing is looked for only after a frame with a touch.
///
/// It reads the finger among the frame's routines rather than at its end: a glide that it starts then makes
/// its first step at that same frame's end, from where the brush is, so that the brush keeps up with the
/// finger.
Routine BrushGameManager::PlayGameCore() {
    // Starts true so that the first pass makes the check as well. MaxNumberOfVirus therefore has
    // to be above zero, or brushing would end before it began.
    bool touched = true;
    while (true) {
        if (touched) {
            if (isGameEnd) co_return;
            // At least, not exactly: if the limit were 10 and two germs died together at 9, the
            // count would skip from 9 to 11 and still end the game.
            if (virusSpawnMgr->NumberOfKillVirus >= virusSpawnMgr->MaxNumberOfVirus)
                co_return co_await EndOfBrushing();
        }
        touched = Input::TouchCount() > 0;
        if (touched) {
            const Touch& touch = Input::GetTouch(0);
            switch (touch.phase) {
                case TouchPhase::Began: TouchBegan(touch); break;
                case TouchPhase::Moved: TouchMoved(touch); break;
                case TouchPhase::Stationary: TouchHeld(); break;
                case TouchPhase::Ended: TouchEnded(); break;
                case TouchPhase::Canceled: break;
            }
        }
        co_await NextFrame{};
    }
}

Routine BrushGameManager::PlayOutro() {
    // This spans the rinse and both closing lines, since Closing sets the flag only after them.
    co_await Until{[this] { return endingShown; }};
}

Routine BrushGameManager::ShowEnding() {
    // The panel calls back much later, so each callback tests this reference before it uses the
    // manager.
    const Ref<BrushGameManager> self = this;
    shell::PraiseMotionPanelCtrl::ShowPraiseMotionPanel(
        praiseGame, 0,
        [self] {
            if (self) self->ReplayButton();
        },
        [self] {
            if (self) self->EndingHomeButtonClick();
        });
    co_await NextFrame{};
}

void BrushGameManager::SetSqueezingToothPasteAvailable() {
    isOnceToothPaste = true;
    toothPasteFingerGuide->SetActive(true);
}

Routine BrushGameManager::JudgePress() {
    // Set before the reaction plays, so a child who leaves during it is already reported in the
    // brushing step.
    gameState = ToothBrushGameState::step2_brush;
    co_await EndOfFrame{};
    toothPasteMgr->StopToothPasteTasteSound();
    // Read after the wait, so that whatever the rest of the frame writes to it still counts.
    const float t = elapsedTime;
    // Both ends of the window count as right. With a proper time of 2 seconds and an offset of
    // 0.5, a press of 2.6 is too long, 1.5 to 2.5 is right, and 1.4 is too short.
    if (t > ProperBrushPasteTime + BrushPasteTimeOffset) {
        platform::Device::Vibrate();
        PlayVoice(LocBrushSoundData::OH);
        zuvMgr->TriggerZuvAnimation(ToothZuvHighReactionTrigger);
        // The tube has a reaction of its own here, so hiding the paste is left to ZuvAnimationEnd;
        // the other two results do it at once.
        toothPasteMgr->TriggerZuvAnimation(ToothPasteTouchHighTrigger);
        co_return;
    }
    const bool right = t >= ProperBrushPasteTime - BrushPasteTimeOffset;
    PlayVoice(right ? LocBrushSoundData::PERFECTSQUEEZE : LocBrushSoundData::LITTLEMORE);
    zuvMgr->TriggerZuvAnimation(right ? ToothZuvMiddleReactionTrigger : ToothZuvLowReactionTrigger);
    toothPasteMgr->IsShowToothPaste(false);
}

void BrushGameManager::ZuvAnimationEnd(const MibboManager::ZuvAnimatorEventArgs& args) {
    Log::Info("[BrushGame] animation ended: {}", args.Trigger);
    const std::string& trigger = args.Trigger;
    // Other animations report their end here too, and must not start brushing. All three press
    // results do: a poor squeeze is not repeated.
    if (trigger != ToothZuvLowReactionTrigger && trigger != ToothZuvMiddleReactionTrigger &&
        trigger != ToothZuvHighReactionTrigger)
        return;
    sounds.Play(BrushGameSoundData::TRANSITION);
    transitionParticle->Play();
    StartRoutine(BrushingStart());
    if (trigger == ToothZuvHighReactionTrigger) toothPasteMgr->IsShowToothPaste(false);
}

Routine BrushGameManager::BrushingStart() {
    zuvMgr->ChangeZuvToothBrushAnimator();
    // Mibbo already has his brushing animator during this wait, while the brush, the germs and the
    // areas come only after it.
    co_await Seconds{brushingStartSeconds};
    BrushingGameStartEvent.Emit();
    PlayVoice(LocBrushSoundData::TOVO);
    UIManager::Instance()->ShowProgressBar(true);
    virusSpawnMgr->StartSpawning();
    brushTool->SetActive(true);
    if (toothBrushGuide) toothBrushGuide->SetActive(true);
    for (const Ref<SceneObject>& space : {moveableSpace, notTouchableSpace_1, notTouchableSpace_3})
        space->SetActive(true);
    zuvMgr->DoEnabledAnimatorProperties(false);
    co_await EndOfFrame{};
    // On again before the idle trigger is set, so that the trigger reaches an enabled animator.
    zuvMgr->DoEnabledAnimatorProperties(true);
    zuvMgr->mibboAnimator->SetTrigger(ToothZuvIdleReactionTrigger);
    vCamMgr->StartStep3CamMoving();
    if (mibboFaceController) mibboFaceController->SetZuvFaceIdle();
}

void BrushGameManager::ShowAbandonAreaAnimation() {
    // A hidden brush means that a reaction is already playing or brushing is not under way, so
    // leaving the mouth twice starts only one reaction.
    if (isGameEnd || !IsBrushShown()) return;
    brushTool->SetActive(false);
    const int r = Random::Game().Range(0, 3);
    // Hidden for the length of the reaction; ZuvReactionAnimatorEnd shows them again.
    virusSpawnMgr->HideTheViruses();
    zuvMgr->ConvertZuvAnimator(r == 0   ? ReactionType::Sad
                               : r == 1 ? ReactionType::Shake
                                        : ReactionType::Frawn);
}

void BrushGameManager::ZuvReactionAnimatorEnd() {
    if (mibboFaceController) mibboFaceController->SetZuvFaceIdle();
    brushTool->SetActive(true);
    // Otherwise the brush would reappear where it left his mouth, and a glide still running could
    // carry it further.
    PutBrushBack();
    virusSpawnMgr->ShowTheViruses();
}

Routine BrushGameManager::EndOfBrushing() {
    UIManager::Instance()->ShowProgressBar(false);
    StopBrushingSound();
    sounds.Play(BrushGameSoundData::ENDING);
    if (mibboFaceController) {
        mibboFaceController->StopObserveBrushPositioning();
        mibboFaceController->InitializeZuvFace();
    }
    // His mouth shuts now: the last germ, dying or fading, would hang on his lips.
    virusSpawnMgr->HideTheViruses();
    // The hidden brush and the flag below each keep ShowAbandonAreaAnimation from starting a new
    // reaction during the wait for the rinse.
    brushTool->SetActive(false);
    isGameEnd = true;
    // A reaction that ended later would put the brushing controller back over the rinse.
    zuvMgr->StopReaction();
    BrushingGameEndEvent.Emit();
    co_await Seconds{rinseDelaySeconds};
    // From here the animation leads: its EndOfRinseOut event calls ShowBrushingGameEnding.
    zuvMgr->ShowZuvGameCompleteAnimation();
    cupObj->SetActive(true);
    sounds.Play(BrushGameSoundData::GARGLE);
}

void BrushGameManager::ShowBrushingGameEnding() {
    // Without this, a second call would start Closing again and speak its lines twice.
    if (gameState == ToothBrushGameState::step3_ending) return;
    gameState = ToothBrushGameState::step3_ending;
    zuvMgr->Object().SetActive(false);
    if (endingObj) {
        vCamMgr->ShowGameEnding();
        endingObj->SetActive(true);
    }
    StartRoutine(Closing());
}

Routine BrushGameManager::Closing() {
    // PlayVoice returns the seconds to wait for the line, so a line of 2 seconds with the default
    // pause of 0.25 holds the next one back for 2.25.
    co_await Seconds{PlayVoice(LocBrushSoundData::SPARKLY) + endingPauseSeconds};
    co_await Seconds{PlayVoice(LocBrushSoundData::LOOK) + endingPauseSeconds};
    mainUI->SetActive(false);
    // Lets PlayOutro finish. No wait follows, so the ending set and the camera are moved in this
    // same step.
    endingShown = true;
    if (VCamManager::IsTablet() && endingObj) endingObj->SetLocalPosition(tabletEndingPosition);
    vCamMgr->ShowCompilanceEnding();
}

void BrushGameManager::ReplayButton() {
    // Closing hid the main UI, so both ways out show it again before the ad.
    mainUI->SetActive(true);
    services::AdsManager::Instance()->ShowInterstitialAd(
        [] { shell::TransitionManager::Instance()->LoadLevel(SCENE_NAME); });
}

void BrushGameManager::EndingHomeButtonClick() {
    sounds.Silence();
    mainUI->SetActive(true);
    // The scene's name is copied into the callback, which then needs nothing from the manager when
    // it runs.
    services::AdsManager::Instance()->ShowInterstitialAd(
        [scene = homeSceneName] { shell::TransitionManager::Instance()->LoadLevel(scene); });
}

bool BrushGameManager::IsBrushShown() const {
    // False until BrushingStart, during a reaction, and again once the last germ is gone.
    return brushTool->IsActiveSelf();
}

}  // namespace mibbo::games::brushing
