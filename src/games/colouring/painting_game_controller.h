#pragma once

// The colouring game: a page with one of the animals, which the child colours part by part and keeps; the
// animal then dances in its new colours, the praise follows, and the next page brings another animal.

#include <string>

#include "engine/scene/template.h"
#include "shell/games/game_base.h"
#include "shell/games/idle_hint.h"

namespace mibbo::games::colouring {

class DrawGameCtrl;
class PaintingGameData;

class PaintingGameController final : public shell::Game<PaintingGameController> {
public:
    static void Describe(Fields<PaintingGameController>& fields);
    PaintingGameController();

    /// The data that the host loaded, or the game's own when it runs alone.
    const PaintingGameData& Data() const;
    std::vector<std::string> GetAnimalNameList() const;
    std::string GetSavePath() const;

    /// The animal's name, with its tune lowered beneath it and brought back after.
    void PlayTypeVoice();
    /// Silences whichever animal is speaking.
    void StopVoice();
    /// The animal's tune, which starts soft.
    void PlayTypeBgm();
    void DuckBGM();
    void RestoreBGM();
    /// The current animal's spoken name (true) or tune (false); empty when it has none.
    std::string GetSoundNameByType(bool isVoice) const;

    /// What the page tells the game: the child's animal is kept.
    void DrawingSaved() { saved = true; }
    /// The child tapped the clouds over the kept animal.
    void RevealTapped() { revealTapped = true; }

    /// The animal being coloured, as it is stored between runs.
    static std::string SelectAnimalName();
    static void SetSelectAnimalName(const std::string& animalId);

    /// Holds the page.
    Ref<SceneObject> gameParent;
    Asset<Template> drawGameTemplate;
    /// Of the animal's dance once it is kept.
    float danceSeconds = 2.4f;
    /// Of no touch, before the hand shows where to colour again.
    float hintSeconds = 8;

    static constexpr float BGM_START_VOLUME = 0.3f;
    static constexpr float BGM_DUCK_VOLUME = 0.3f;
    static constexpr float BGM_FADE_DURATION = 0.5f;

private:
    void OnDestroy() override;
    Routine PrepareGame() override;
    Routine PlayIntro() override;
    Routine PlayGameCore() override;
    Routine PlayOutro() override;
    std::string ExitStep() const override { return saved ? "saved" : "drawing"; }

    Routine LoadDrawPanelRoutine();
    Routine ShowReveal(Ref<SceneObject> reveal);
    Routine Dance(Ref<SceneObject> body);
    Routine WaitForVoiceComplete(std::string voice);
    Routine FadeBGMVolume(float startVolume, float endVolume, float duration);

    mutable Asset<PaintingGameData> hosted;
    Ref<DrawGameCtrl> drawGameCtrl;
    bool saved = false;
    bool revealTapped = false;
    shell::IdleHint hint;
    RoutineHandle voiceWait;
    RoutineHandle bgmFadeRoutine;
};

}  // namespace mibbo::games::colouring
