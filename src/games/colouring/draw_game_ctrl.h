#pragma once

// The page on which the child colours one animal: the animal in the middle of the drawing area, the tools
// beside it, and home, undo, redo and save above. A press that reaches a part's own shape begins a stroke
// on that part's paper, and every paper takes its undo snapshot first; the stroke follows its finger,
// wherever it goes, until that finger lifts.

#include <map>
#include <string>

#include "engine/core/future.h"
#include "engine/render/picture.h"
#include "engine/ui/pointer_event.h"
#include "games/colouring/colouring_names.h"
#include "games/colouring/drawing_record.h"

namespace mibbo {
class Image;
class UiRect;
}  // namespace mibbo

namespace mibbo::framework {
class BtnState;
}

namespace mibbo::games::colouring {

class CommonColorPenCtrl;
class DrawObjCtrl;
class DrawPart;
class DrawStickerCtrl;
class PinchZoomRect;
class DrawToolNode;

/// What a kept animal stands in when its clouds are blown away.
struct RevealBackdrop {
    static void Describe(Fields<RevealBackdrop>& fields);

    std::string animalId;
    Asset<Picture> picture;
};

class DrawGameCtrl final : public Component {
public:
    static void Describe(Fields<DrawGameCtrl>& fields);
    static Ref<DrawGameCtrl> I();

    // The drawing area's touches.
    void PointerDown(const PointerEvent& event);
    void PointerDrag(const PointerEvent& event);
    void PointerUp(const PointerEvent& event);

    void Undo();
    void Redo();
    void SetUnReBtnState();
    /// Keeps the page; ignored while the animal is still loading or a save runs.
    void SaveBtn();
    void OnClickHomeBtn();
    /// A tap on the clouds over the kept animal.
    void RevealTapped();
    void OnClickPopupPanelBtn();
    void OnClickClosePopupPanelBtn();
    /// Puts another animal on the page, as the child picked it.
    void ChangeDrawAnimal(std::string animalId);

    Ref<DrawObjCtrl> Animal() const { return drawObjCtrl; }
    /// The page has its animal, its saved colours and its pens.
    bool IsReady() const { return ready; }
    bool IsSaving() const { return saveRoutine.IsRunning(); }
    DrawToolType CurrentTool() const { return currentTool; }

    /// Where the animal goes.
    Ref<SceneObject> aniObjectTrans;
    Ref<UiRect> boundaryRectTransform;
    Ref<framework::BtnState> undoBtnState;
    Ref<framework::BtnState> redoBtnState;
    /// The buttons along the top, hidden while the page is kept.
    Ref<SceneObject> topBtnCanvas;
    /// Blinks on the save button once the child has drawn a little.
    Ref<SceneObject> saveBtnGuideImg;
    /// Where the child picks another animal.
    Ref<SceneObject> popUpPanel;
    /// The clouds over a kept animal, which a tap blows away.
    Ref<SceneObject> reveal;
    /// A hand that shows a child who waits where to colour.
    Ref<SceneObject> guideHand;
    /// Under the animal, the same size as the paper.
    Ref<Image> revealBackdrop;
    std::vector<RevealBackdrop> revealBackdrops;

    /// Shows the current animal's backdrop behind it.
    void ShowBackdrop();
    Ref<CommonColorPenCtrl> drawCrayonPenCtrl;
    Ref<DrawStickerCtrl> drawStickerCtrl;
    Ref<PinchZoomRect> pinchZoom;
    /// The tool buttons; the first is chosen at the start.
    Ref<SceneObject> leftTool;
    /// Of the animal on the page.
    float animalScale = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine Start();
    Routine LoadDrawObj();
    Routine ChangeDrawAnimalRoutine(std::string animalId);
    Routine SaveRoutine();
    void GetCurrentAnimal();
    void StartStroke(Vec2 screenPoint);
    void EndStroke();
    void SelectDrawType(DrawToolType type, float scale);
    void CheckSelectCommonColorPenBtn(Color pen);
    void CheckSaveGuide();
    void EraseStickers(Vec2 screenPoint);
    void RestoreStickers(const std::vector<SavedPart>& saved);
    void PlayDrawAudio();
    void StopDrawAudio();
    Ref<DrawToolNode> ToolNode(DrawToolType type) const;

    Ref<DrawObjCtrl> drawObjCtrl;
    Ref<DrawPart> pressedPart;
    int pressedFinger = -1;
    /// Every finger on the drawing area, where it is now.
    std::map<int, Vec2> fingers;
    bool isMouseDownSave = false;
    bool isDrawing = false;
    bool ready = false;
    DrawToolType currentTool = DrawToolType::None;
    DrawToolType lastColourTool = DrawToolType::Crayon;
    RoutineHandle loadDrawObjRoutine;
    RoutineHandle changeDrawAnimal;
    RoutineHandle saveRoutine;
};

/// The drawing area: it hands its touches to the page.
class DrawBoundary final : public Component, public IPointerDown, public IPointerUp, public IDrag {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace mibbo::games::colouring
