#pragma once

// The tidy-up game: nine small scenes in which the child carries things to where they belong (crayons into
// their box, pictures onto the wall, toys back to their owners...). One manager serves each scene. The drag
// systems and the scene's own set-ups tell it of each placement; it keeps the count, the idle hint and the
// two phases (first every slot filled, then whatever sorting is left), and ends the game with the praise and
// the next scene of the playlist.

#include <string>
#include <vector>

#include "games/tracing/tidyup/frame_3d.h"
#include "games/tracing/tidyup/organization_sound_mapper.h"
#include "shell/games/game_base.h"

namespace mibbo::games::tidyup {

class CarpetCtrl;
class ClickHandler;
class OrganizationGuide;

class OrganizationGameManager final : public shell::Game<OrganizationGameManager> {
public:
    static void Describe(Fields<OrganizationGameManager>& fields);

    OrganizationGameManager();

    // What the drag systems and set-ups tell it.
    /// A piece is in place, its effect shown: maybe the next phase, maybe the end.
    void OnPlacedCorrect();
    void OnPlacedWrong();
    /// The success effect at a slot, or where it stands without one; counts one placement.
    void OnPlacedCorrectAt(Ref<Slot3D> slot, bool parentToAnchor);
    /// The sound, and the effect at `anchor` moved by `worldOffset`; counts one placement when it shows.
    void PlaySuccessEffect(Ref<SceneObject> anchor, Vec3 worldOffset, bool isPlayOtherSound);
    /// The effect and the sound above `anchor`, nudged towards the camera; counts nothing.
    void PlayCorrectFXAbove(Ref<SceneObject> anchor, float yOffset, float zTowardCamera,
                            bool keepAnchorRotation);
    void PlayCorrectSound(bool isPlayOtherSound);
    void PlayThrowSound();
    void IncrementProgress(bool jumpToEnd);
    void DecrementProgress();

    // The idle clock, which the drag system runs while it takes input.
    void PauseIdleTimer();
    void ResetIdleTimer();
    void CheckIdleAndPlayMotivation();
    /// Arms the hint once more, as an opened chest does.
    void OpenMotivationVoice();

    void EndGame();
    /// The praise has closed by itself: on to the playlist's next game.
    void HandlePraiseClosed();

    bool IsPopupShown() const { return selectGamePopPanel->IsActive(); }
    bool classificationResults() const { return classified; }
    void SetClassificationResults(bool value);
    bool IsEnding() const { return endRequested; }

    void Check() const override;

    OrganizingGameType gameType = OrganizingGameType::Crayon;
    int targetClearCount = 8;
    int placed = 0;
    int guidePhaseIndex = 0;
    /// The intro line's key, which the guide's slot tips keep clear of.
    std::string introKey;
    float idleThreshold = 1.5f;
    std::vector<Ref<Frame3D>> frames;
    /// The toy game's carpet, which the drag tells of picks and misses.
    Ref<CarpetCtrl> carpetCtrl;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    Routine PlayIntro() override;
    Routine PlayGameCore() override;
    Routine PlayOutro() override;
    Routine ShowEnding() override;

    void EnterSecondPhase();
    /// Stops the one effect wherever it plays, to show it afresh.
    void StopEffect();
    void CountPlaced() { ++placed; }
    Routine WaitMotivationAudio();
    bool SpeaksOfTheShapes() const;
    Routine PlayEndingSequence();

    Ref<SceneObject> fxCorrectParticle;
    Vec3 fxOffset{0, 0.4f, 0};
    float endingSceneDelay = 3;
    float endingMotionDelay = 1;
    Ref<SceneObject> normalEndingSceneObject;
    Ref<SceneObject> crayonEndingDimObject;
    Ref<SceneObject> crayonEndingConObject;
    Ref<SceneObject> crayonEndingMotionObject;
    Ref<SceneObject> selectGamePopPanel;
    Ref<ClickHandler> homeClickHandler;
    Ref<SceneObject> btnCanvasObj;
    Ref<SceneObject> popObj;
    Ref<OrganizationGuide> guide;

    std::string sfxCorrect;
    std::string sfxWrong;
    GuideKeys guideKeys;
    float idleTimer = 0;
    RoutineHandle waitMotivationAudioRoutine;
    bool isOpenMotivationVoice = false;
    bool countIdleTime = false;
    bool classified = false;
    bool endRequested = false;
};

}  // namespace mibbo::games::tidyup
