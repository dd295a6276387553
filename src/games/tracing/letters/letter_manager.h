#pragma once

// Owns the play's sequence of letters: makes the current one from its template, changes letter on a swipe up
// or down, on a board cell or after the praise, shows the background of each letter's effect type, plays the
// game's sounds by name and stores what the child has finished.
//
// A swipe is one touch that begins and ends on the background, never over the interface, and a new change
// of letter stops one that is still running, so that only one letter ever stands.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/sound/loc_sound_data.h"

namespace mibbo {
class Camera;
class Canvas;
}  // namespace mibbo

namespace mibbo::games::letters {

class LetterGameManager;
class LetteringData;
class LetteringTracingBoardBtnManager;
class ObjectPool;
class TracePopupManager;

class LetterManager final : public Component {
public:
    static void Describe(Fields<LetterManager>& fields);
    /// The scene's object "LetterManager".
    static Ref<LetterManager> Find();

    void StartGame(int startIndex, int letteringType, std::vector<Asset<Template>> templates,
                   Asset<framework::LocSoundData> locSoundData, Asset<LetteringData> letteringData);
    void SetBGList(std::vector<Asset<Picture>> textures, Ref<Image> image);
    void SetBG(int index);
    void GoToNextStep();
    void GoToPreviousStep();
    void GoToTheTracing(int index);
    void HandlePraiseClosed();
    void SaveCompleteGameInfo();
    void HidePlayButtons();

    bool IsValidLetterIndex(int index) const;
    bool CheckAllStepClear() const { return letterIndex >= static_cast<int>(letterTemplates.size()); }
    bool IsEndGame() const { return m_isEndGame; }
    bool IsStartGame() const { return isStartGame; }
    bool IsBoardOpen() const;
    static std::string GetGameTypePrefix(int type);
    /// What finishing the letter at `letterIndex` of the play stores: 1 under `key`, and `finish` under
    /// `finishKey`. Nothing for a type without a prefix.
    struct Progress {
        std::string key;
        std::string finishKey;
        int finish = 0;
    };
    static std::optional<Progress> ProgressOf(int type, int letterIndex);
    static int GetGameTypeMaxIndex(int type);
    int GetNextValidIndex(int index, int direction) const;
    int LetterIndex() const { return letterIndex; }
    SceneObject* CurrentLetter() const { return currentTraceTemplate.Get(); }

    // The game's sounds, by their names in its table.
    void PlayAudio(std::string_view name);
    Until PlayAudioAsync(std::string_view name);
    void PlayBGM(std::string_view name);
    /// Every sound whose name holds this, the music included: so an empty name stops them all.
    void StopAudio(std::string_view name);

    Ref<SceneObject> gameObj;
    Ref<SceneObject> m_PanelCanvas;
    Ref<ObjectPool> objectPool;
    Ref<SceneObject> btn_canvasObj;
    Ref<SceneObject> tracing_guide_hand;
    /// Each letter's effect type comes from it in turn.
    int randomValue = 0;
    /// Of the world, below and above which a swipe must begin and end.
    float swipeBand = 1;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void CreateTracingTemplate(int index);
    void CleanupCurrentTemplate();
    void SetupCanvasCamera();
    void SetupUI();
    void SetupBoardButton();
    void JudgeSwipe();
    /// Replaces a change that still runs.
    void Change(Routine change);
    Routine GoNextTracing();
    Routine GoPreviousTracing();
    Routine TransitionToLetter(int target);
    Routine GoOtherTracing(int index);

    std::vector<Asset<Template>> letterTemplates;
    int tracingTypeIndex = -1;
    int letterIndex = 0;
    Vec2 beganVec{0};
    Vec2 endVec{0};
    /// The finger whose swipe began on the background, if any.
    int swipeFinger = -1;
    Ref<SceneObject> currentTraceTemplate;
    Ref<LetterGameManager> letteringGameManager;
    bool isTracing = false;
    bool isStartGame = false;
    bool m_isEndGame = false;
    Asset<framework::LocSoundData> m_locSoundData;
    Asset<LetteringData> m_letteringData;
    int _gameType = 0;
    std::vector<Asset<Picture>> m_lstBGTex;
    Ref<Image> m_bgImage;
    int m_nBGIndex = -1;
    Ref<Camera> mainCamera;
    Ref<Canvas> playCanvas;
    Ref<Canvas> bgCanvas;
    Ref<TracePopupManager> tracePopup;
    Ref<LetteringTracingBoardBtnManager> btnMgr;
    RoutineHandle change;
};

}  // namespace mibbo::games::letters
