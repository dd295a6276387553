/*
 * Connects taps on the letter board to the letter manager. The overlay button shows or hides the
 * pop-up; a tap on a cell passes the cell's index through the board to the letter manager, then
 * changes the picture on the overlay button to suit the chosen letter. Cells have to be given
 * their index and board through Init before their taps do anything. The board keeps the letter
 * manager once found and looks again when it has none.
 */
#include "games/tracing/letters/letter_board.h"

#include "framework/sound/orv_sound_manager.h"
#include "games/tracing/letters/letter_manager.h"
#include "games/tracing/letters/lettering_data.h"
#include "shell/common/common_sound_names.h"

namespace mibbo::games::letters {

namespace {

void PlayClick() {
    if (const Ref<framework::OrvSoundManager> player = framework::OrvSoundManager::Instance())
        player->PlayCommonSound(shell::CommonSoundNames::ButtonClick, 1);
}

}  // namespace

MIBBO_REGISTER(PopUpCellCtrl);
MIBBO_REGISTER(LetteringTracingBoardBtnManager);
MIBBO_REGISTER(TracePopupManager);

void PopUpCellCtrl::Describe(Fields<PopUpCellCtrl>& fields) {
    fields("id", &PopUpCellCtrl::id);
    fields("button", &PopUpCellCtrl::button).Required();
}

void PopUpCellCtrl::Init(int index, LetteringTracingBoardBtnManager& board,
                         Asset<LetteringData> letteringData) {
    btnMgr = &board;
    m_letteringData = std::move(letteringData);
    SetButtonListener(index);
}

// The index is captured by value, so a cell whose place changes needs a new call. Old listeners
// are dropped first, or a second Init would make one tap choose two letters.
void PopUpCellCtrl::SetButtonListener(int index) {
    button->onClick.DisconnectAll();
    button->onClick.Connect(this, [this, index] {
        if (!btnMgr) return;
        btnMgr->GoToOtherTracingGame(index);
        // Picture 0 is for shapes and picture 1 for the rest, so both must be there. The letter
        // has already been changed by this point, and only the picture is skipped.
        if (!m_letteringData || m_letteringData->GetPopupTex().size() < 2) return;
        const std::vector<Ref<PopUpCellCtrl>>& cells = btnMgr->tracingBtns;
        const bool shape = index < static_cast<int>(cells.size()) && cells[index] &&
                           cells[index]->Object().Name().find("shape") != std::string::npos;
        btnMgr->SetBoardBtn(m_letteringData->GetPopupTex()[shape ? 0 : 1]);
    });
}

void PopUpCellCtrl::OnDestroy() {
    // The button may be gone before its cell, hence the check.
    if (button) button->onClick.DisconnectAll();
}

void LetteringTracingBoardBtnManager::Describe(Fields<LetteringTracingBoardBtnManager>& fields) {
    fields("boardBtn_Overlay", &LetteringTracingBoardBtnManager::boardBtn_Overlay).Required();
    fields("boardPopupObj", &LetteringTracingBoardBtnManager::boardPopupObj).Required();
    fields("tracingBtns", &LetteringTracingBoardBtnManager::tracingBtns);
    fields.Call("BtnEvent", &LetteringTracingBoardBtnManager::BtnEvent);
}

// Called on creation and again on demand, since the letter manager may not exist yet when the
// board is created.
bool LetteringTracingBoardBtnManager::FindManager() {
    letterManager = LetterManager::Find();
    if (!letterManager) Log::Warning("找不到 LetterManager 组件");
    return static_cast<bool>(letterManager);
}

void LetteringTracingBoardBtnManager::OnStart() {
    boardBtn_Overlay->onClick.Connect(this, [this] { BtnEvent(); });
}

void LetteringTracingBoardBtnManager::BtnEvent() {
    // The result is not needed here: the pop-up opens and closes even when no letter manager is
    // found.
    if (!letterManager) FindManager();
    PlayClick();
    boardPopupObj->SetActive(!boardPopupObj->IsActiveSelf());
}

void LetteringTracingBoardBtnManager::Close() {
    boardPopupObj->SetActive(false);
}

void LetteringTracingBoardBtnManager::SetBoardBtn(const Asset<Picture>& picture) {
    if (Image* image = boardBtn_Overlay->Object().Find<Image>()) image->picture = picture;
}

void LetteringTracingBoardBtnManager::GoToOtherTracingGame(int index) {
    if (!letterManager && !FindManager()) return;
    letterManager->GoToTheTracing(index);
}

void TracePopupManager::Describe(Fields<TracePopupManager>& fields) {
    fields("popupCancelBtn", &TracePopupManager::popupCancelBtn).Required();
}

void TracePopupManager::OnStart() {
    popupCancelBtn->onClick.Connect(this, [this] { Cancel(); });
}

// Hides the parent of this object, not the object itself; with no parent, only the click is heard.
void TracePopupManager::Cancel() {
    PlayClick();
    if (SceneObject* parent = Object().Parent()) parent->SetActive(false);
}

}  // namespace mibbo::games::letters
