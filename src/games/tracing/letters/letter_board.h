#pragma once

// The letter board: a button that opens a pop-up grid with a cell for each letter of the set, in the play's
// shuffled order, so the child can choose one.

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace mibbo::games::letters {

class LetterManager;
class LetteringData;
class LetteringTracingBoardBtnManager;

class PopUpCellCtrl final : public Component {
public:
    static void Describe(Fields<PopUpCellCtrl>& fields);

    void Init(int index, LetteringTracingBoardBtnManager& board, Asset<LetteringData> letteringData);
    void SetButtonListener(int index);

    /// The letter's id, as the set's `allLetterIds` has it.
    std::string id;
    Ref<Button> button;

private:
    void OnDestroy() override;

    Ref<LetteringTracingBoardBtnManager> btnMgr;
    Asset<LetteringData> m_letteringData;
};

class LetteringTracingBoardBtnManager final : public Component {
public:
    static void Describe(Fields<LetteringTracingBoardBtnManager>& fields);

    void BtnEvent();
    void SetBoardBtn(const Asset<Picture>& picture);
    void GoToOtherTracingGame(int index);
    bool FindManager();
    bool IsOpen() const { return boardPopupObj && boardPopupObj->IsActiveSelf(); }
    void Close();

    Ref<Button> boardBtn_Overlay;
    Ref<SceneObject> boardPopupObj;
    std::vector<Ref<PopUpCellCtrl>> tracingBtns;

private:
    void OnCreate() override { FindManager(); }
    void OnStart() override;

    Ref<LetterManager> letterManager;
};

/// The board's pop-up, closed by its cancel button or by a change of letter.
class TracePopupManager final : public Component {
public:
    static void Describe(Fields<TracePopupManager>& fields);

    /// As a tap on the cancel button.
    void Cancel();

    Ref<Button> popupCancelBtn;

private:
    void OnStart() override;
};

}  // namespace mibbo::games::letters
