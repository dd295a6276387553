#pragma once

// The letter-tracing game, hosted by GamePlayer: it pairs the set's letters with the board's cells in a
// random order, starts the letter manager at a random letter, and waits until the child has gone round the
// whole set, while letters keep coming until the child leaves.

#include <vector>

#include "engine/ui/image.h"
#include "games/tracing/letters/lettering_data.h"
#include "shell/games/game_base.h"

namespace mibbo::games::letters {

class LetterManager;
class LetteringTracingBoardBtnManager;

class GameLettering final : public shell::Game<GameLettering> {
public:
    static void Describe(Fields<GameLettering>& fields);

    void HomeButtonClick();
    void OnButtonClick(int index);

    /// Template k of the answer belongs with button k of the board's new list.
    std::vector<Asset<Template>> ShufflePairs(std::vector<Asset<Template>> templates,
                                              LetteringTracingBoardBtnManager& board);
    void SetupButtons(LetteringTracingBoardBtnManager& board);
    int GetCurrentLetterIndex(const LetteringTracingBoardBtnManager& board) const;
    void InitializeLetterManager(int index, std::vector<Asset<Template>> templates);

    Ref<SceneObject> m_PanelCanvas;
    Ref<Image> m_bgSprite;
    /// 0 upper case, 1 lower case, 2 numbers, 3 animals, 4 shapes.
    int themeIndex = 0;

private:
    void InitGame();
    Routine PrepareGame() override;
    Routine PlayIntro() override;
    Routine PlayGameCore() override;
    Routine PlayOutro() override;
    Routine ShowEnding() override;

    Asset<LetteringData> m_letteringData;
    std::string gameType;
    Asset<framework::LocSoundData> m_locSoundData;
    Ref<LetterManager> m_letterManager;
};

}  // namespace mibbo::games::letters
