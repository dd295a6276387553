/*
 * Sets up and runs one play of the tracing game. Preparation takes the lettering set from the
 * player, shuffles the board's cells together with their letter templates, binds the cells to
 * their new places, and hands the templates and a starting index to the letter manager. Cells,
 * templates and manager share that index, so the shuffle has to come before the cells are bound
 * and before the start is chosen. The core of the game is then a wait for the letter manager to
 * report the end.
 */
#include "games/tracing/letters/game_lettering.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "framework/messages/msg.h"
#include "framework/sound/orv_sound_manager.h"
#include "games/tracing/letters/letter_board.h"
#include "games/tracing/letters/letter_manager.h"
#include "games/tracing/letters/letters_names.h"
#include "shell/common/common_sound_names.h"
#include "shell/games/game_player.h"

namespace mibbo::games::letters {

MIBBO_REGISTER(GameLettering);

void GameLettering::Describe(Fields<GameLettering>& fields) {
    fields.Inherit<GameBase>();
    fields("m_PanelCanvas", &GameLettering::m_PanelCanvas).Required();
    fields("m_bgSprite", &GameLettering::m_bgSprite).Required();
    fields("themeIndex", &GameLettering::themeIndex);
    fields.Call("HomeButtonClick", &GameLettering::HomeButtonClick);
    fields.Call("OnButtonClick", &GameLettering::OnButtonClick);
}

// Without a set this stops before InitGame, so m_letterManager stays empty and the wait in
// PlayGameCore ends at once.
Routine GameLettering::PrepareGame() {
    if (const Ref<shell::GamePlayer> player = shell::GamePlayer::Instance())
        m_letteringData = player->GameData.As<LetteringData>();
    if (!m_letteringData) {
        Log::Error("[GameLettering] No lettering set is loaded");
        co_return;
    }
    sounds.soundData = m_letteringData->SoundData;
    InitGame();
    co_return;
}

// Reads m_letteringData unchecked, so PrepareGame must have found a set first. Without a board no
// letter manager is started either.
void GameLettering::InitGame() {
    gameType = m_letteringData->GetLetteringType();
    Log::Info("Game Type: {}", gameType);
    m_locSoundData = m_letteringData->GetLocSoundData();
    LetteringTracingBoardBtnManager* board = m_PanelCanvas->Find<LetteringTracingBoardBtnManager>();
    if (!board) {
        Log::Error("找不到LetteringTracingBoardBtnManager组件");
        return;
    }
    std::vector<Asset<Template>> templates = ShufflePairs(m_letteringData->GetGameTemplates(), *board);
    SetupButtons(*board);
    InitializeLetterManager(GetCurrentLetterIndex(*board), std::move(templates));
}

// Shuffles a list of indices instead of the two lists, so that one order serves both. With three
// cells, three templates and the order 2, 0, 1, both lists come out as their old items 2, 0, 1. If
// either list is empty, the templates come back as they were and the board is left alone.
std::vector<Asset<Template>> GameLettering::ShufflePairs(std::vector<Asset<Template>> templates,
                                                         LetteringTracingBoardBtnManager& board) {
    if (templates.empty()) {
        Log::Warning("预制体数组不能为空");
        return templates;
    }
    if (board.tracingBtns.empty()) {
        Log::Warning("按钮列表不能为空");
        return templates;
    }
    std::vector<int> order(board.tracingBtns.size());
    for (std::size_t at = 0; at < order.size(); ++at) order[at] = static_cast<int>(at);
    Random::Game().Shuffle(order);

    std::vector<Ref<PopUpCellCtrl>> buttons;
    std::vector<Asset<Template>> paired;
    for (const int index : order) {
        buttons.push_back(board.tracingBtns[index]);
        if (index < static_cast<int>(templates.size())) paired.push_back(templates[index]);
    }
    board.tracingBtns = std::move(buttons);
    return paired;
}

void GameLettering::SetupButtons(LetteringTracingBoardBtnManager& board) {
    for (std::size_t at = 0; at < board.tracingBtns.size(); ++at) {
        const Ref<PopUpCellCtrl>& cell = board.tracingBtns[at];
        // An empty cell is passed over but keeps its number, so the cells after it still match
        // their templates.
        if (!cell) continue;
        cell->Object().SetSiblingIndex(static_cast<int>(at));
        cell->Init(static_cast<int>(at), board, m_letteringData);
    }
}

// Draws an id from the set and looks for the cell that carries it. The answer is a place in the
// shuffled list, or -1 when the set has no ids or no cell has the one drawn.
int GameLettering::GetCurrentLetterIndex(const LetteringTracingBoardBtnManager& board) const {
    const std::vector<std::string>& ids = m_letteringData->allLetterIds;
    if (ids.empty()) return -1;
    const std::string& drawn = ids[Random::Game().Range(0, static_cast<int>(ids.size()))];
    for (std::size_t at = 0; at < board.tracingBtns.size(); ++at) {
        if (board.tracingBtns[at] && board.tracingBtns[at]->id == drawn) return static_cast<int>(at);
    }
    return -1;
}

void GameLettering::InitializeLetterManager(int index, std::vector<Asset<Template>> templates) {
    m_letterManager = LetterManager::Find();
    if (!m_letterManager) {
        Log::Error("找不到LetterManager组件");
        return;
    }
    m_letterManager->SetBGList(m_letteringData->GetBGTexture(), m_bgSprite);
    // An index of -1 still goes to StartGame; here it only keeps the template lookup and the
    // board's picture from being used.
    const bool valid = index >= 0 && index < static_cast<int>(templates.size());
    // Worked out before StartGame, because the templates are moved away in that call.
    const bool shape = valid && templates[index]->Name().find("Shape") != std::string_view::npos;
    m_letterManager->StartGame(index, themeIndex, std::move(templates), m_locSoundData, m_letteringData);
    LetteringTracingBoardBtnManager* board = m_PanelCanvas->Find<LetteringTracingBoardBtnManager>();
    const std::vector<Asset<Picture>>& pictures = m_letteringData->GetPopupTex();
    if (board && valid && pictures.size() >= 2) board->SetBoardBtn(pictures[shape ? 0 : 1]);
    if (const Ref<SceneObject> background = Scenes::Find(BGCanvasName, Inactive::Include)) {
        if (const Ref<Canvas> canvas = background->Get<Canvas>()) canvas->camera = Camera::Main();
    }
}

Routine GameLettering::PlayIntro() {
    co_await NextFrame{};
}

Routine GameLettering::PlayGameCore() {
    // A missing manager counts as the end, or a failed setup would wait for ever.
    co_await Until{[this] { return !m_letterManager || m_letterManager->IsEndGame(); }};
}

Routine GameLettering::PlayOutro() {
    co_await NextFrame{};
}

// The praise comes after every letter, and the letters go on from the first again.
Routine GameLettering::ShowEnding() {
    co_return;
}

void GameLettering::HomeButtonClick() {
    framework::Msg::Send(CloseLetterGame);
    if (const Ref<framework::OrvSoundManager> player = framework::OrvSoundManager::Instance())
        player->PlayCommonSound(shell::CommonSoundNames::ButtonClick, 1);
    HomeButton();
}

void GameLettering::OnButtonClick(int index) {
    Log::Info("Button {0} clicked!", index);
}

}  // namespace mibbo::games::letters
