#pragma once

// The tooth-brushing game: Mibbo shows his brush, the child squeezes the toothpaste onto it and then brushes
// the germs and the bits of food off his teeth; he rinses, and his smile sparkles.
//
// The manager owns the touches and the steps. Mibbo's animator, the tube, the face, the germs and the
// cameras each have a component of their own, which it drives and which tell it back through its verbs.
// brush_game_manager.cpp has the flow, brush_game_touch.cpp the finger, and brush_game_sounds.cpp the sound.

#include <vector>

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/event.h"
#include "games/care/brushing/brush_game_names.h"
#include "games/care/brushing/mibbo_manager.h"
#include "shell/games/game_base.h"

namespace mibbo::games::brushing {

class ToothPasteManager;
class MibboFaceController;
class VirusSpawnManager;
class VCamManager;

/// Where the child was on leaving, for analytics.
enum class ToothBrushGameState { step1_toothpaste, step2_brush, step3_ending };
MIBBO_ENUM(ToothBrushGameState, step1_toothpaste, step2_brush, step3_ending);

class BrushGameManager final : public shell::Game<BrushGameManager> {
public:
    static void Describe(Fields<BrushGameManager>& fields);

    BrushGameManager();

    // What Mibbo's clips, the tube and the germs tell the game.
    void SetSqueezingToothPasteAvailable();
    /// The brush went out of his mouth.
    void ShowAbandonAreaAnimation();
    /// His rinse has ended.
    void ShowBrushingGameEnding();
    void StartBrushGame() {}

    void PlayBrushingShowSound() { sounds.Play(BrushGameSoundData::SHOW); }
    void PlayToothPasteShowSound() { sounds.Play(BrushGameSoundData::SHOW_TOOTHPASTE); }
    void PlayPushToothPasteSound() { sounds.StartLoop(BrushGameSoundData::PUSH_TOOTHPASTE); }
    void StopPushToothPasteSound();
    void PlayVirusDeathSound() { sounds.Play(BrushGameSoundData::AK4); }
    void PlayFoodDeathSound() { sounds.Play(BrushGameSoundData::BOING3); }
    void PlaySplitWaterSound() { sounds.Play(BrushGameSoundData::SPLASH); }
    void PlaySmileSound() { sounds.Play(BrushGameSoundData::SHINE); }
    void PlayGargleSound() { sounds.Play(BrushGameSoundData::GARGLE); }
    void PlayRinseOutSound();
    void StopGargleSound() { sounds.Stop(BrushGameSoundData::GARGLE); }
    float PlayVoice(LocBrushSoundData line) { return sounds.Voice(VoiceLine(line)); }
    void StopVoice(LocBrushSoundData line) { sounds.StopVoice(VoiceLine(line)); }

    /// The in-game Home: past the ad step to the bathroom.
    void HomeButtonClick() { HomeButton(); }
    /// The praise panel's two ways out; each shows an interstitial first when one is ready.
    void ReplayButton();
    void EndingHomeButtonClick();

    void Check() const override;

    ToothBrushGameState GameState() const { return gameState; }
    bool IsBrushShown() const;
    bool IsGameEnd() const { return isGameEnd; }
    bool IsPressing() const { return isToothPasteEnd; }
    bool CanPress() const { return isOnceToothPaste; }
    float PressSeconds() const { return elapsedTime; }
    /// Whether the brushing loop is heard, rather than held silent or stopped.
    bool IsBrushingHeard() const;

    /// Set while a drag moves the brush; the bubbles in his mouth show only then.
    static bool isBrushMoving;

    Ref<MibboManager> zuvMgr;
    Ref<ToothPasteManager> toothPasteMgr;
    Ref<VCamManager> vCamMgr;
    Ref<MibboFaceController> mibboFaceController;
    Ref<VirusSpawnManager> virusSpawnMgr;
    Ref<SceneObject> brushTool;
    Ref<SceneObject> cupObj;
    Ref<ParticleSystem> transitionParticle;
    LayerMask brushMoveLayerMask;
    /// Of the brush's glide to the finger, in its share of the way a second.
    float brushMoveSpeed = 12;
    Ref<SceneObject> moveableSpace;
    Ref<SceneObject> notTouchableSpace_1;
    Ref<SceneObject> notTouchableSpace_3;
    Ref<SceneObject> toothBrushGuide;
    Ref<SceneObject> toothPasteGuide;
    Ref<SceneObject> toothPasteFingerGuide;
    Ref<SceneObject> endingObj;
    /// Where the ending set stands on a tablet, once both its lines are said.
    Vec3 tabletEndingPosition{57.02f, 9.808f, 2.86f};
    Ref<SceneObject> mainUI;
    Event<> BrushingGameStartEvent;
    Event<> BrushingGameEndEvent;

    /// From the judged press's reaction to the brush coming out.
    float brushingStartSeconds = 1.5f;
    /// From the last germ to the rinse.
    float rinseDelaySeconds = 1;
    /// After each ending line.
    float endingPauseSeconds = 0.25f;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine PrepareGame() override;
    Routine PlayIntro() override;
    Routine PlayGameCore() override;
    Routine PlayOutro() override;
    Routine ShowEnding() override;
    std::string ExitStep() const override { return std::string(EnumName(gameState)); }

    void ZuvAnimationEnd(const MibboManager::ZuvAnimatorEventArgs& args);
    void ZuvReactionAnimatorEnd();
    Routine JudgePress();
    Routine BrushingStart();
    Routine EndOfBrushing();
    Routine Closing();

    // The finger, in brush_game_touch.cpp.
    void TouchBegan(const Touch& touch);
    void TouchMoved(const Touch& touch);
    void TouchHeld();
    void TouchEnded();
    void EndPress();
    /// Back where it started, and every glide that would carry it on stopped.
    void PutBrushBack();
    Vec3 FingerPoint(Vec2 screenPoint) const;
    void SetBrushingVolume(float volume);
    void StopBrushingSound();

    ToothBrushGameState gameState = ToothBrushGameState::step1_toothpaste;
    bool isGameEnd = false;
    bool isOnceToothPaste = false;
    bool isToothPasteEnd = false;
    double startTime = 0;
    float elapsedTime = 0;
    Vec3 _beforePosition{0};
    Vec3 grabOffset{0};
    bool endingShown = false;
    std::vector<RoutineHandle> glides;
};

}  // namespace mibbo::games::brushing
