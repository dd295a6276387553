/*
 * Turns taps on the tool and colour buttons into bus messages about brush, pen shape, eraser size
 * and colour. A DrawToolNode sends its settings and then its choice, and the nodes set their marks
 * when that choice comes back to them. CommonColorPenCtrl builds an animal's buttons from penList
 * and holds the chosen colour. A colour button writes its colour there before announcing it, and
 * the announcement sets the marks on the colour buttons.
 */
#include "games/colouring/draw_tools.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "framework/messages/msg.h"
#include "games/colouring/painting_game_controller.h"

namespace mibbo::games::colouring {

using framework::Msg;

namespace {

constexpr float kPopScale = 1.12f;
constexpr float kPopSeconds = 0.18f;

// Compares the squared distance over the four channels, so tiny rounding differences do not count.
// Below 1e-10 means a distance under 0.00001, while one step of an 8-bit channel is about 0.0039.
bool SameColour(const Color& a, const Color& b) {
    const Vec4 difference = a.ToVec4() - b.ToVec4();
    return glm::dot(difference, difference) < 1e-10f;
}

// The scale is reset first because a quick second tap may find the button still enlarged, and the
// yoyo would then return to that size. The two loops go up to 1.12 and back to 1.
void Pop(SceneObject& button) {
    button.SetLocalScale(Vec3{1});
    Tweens::Scale(&button, kPopScale, kPopSeconds).SetEase(Ease::OutQuad).SetLoops(2, LoopKind::Yoyo);
}

}  // namespace

MIBBO_REGISTER(DrawToolNode);
MIBBO_REGISTER(CommonColorPenCtrl);
MIBBO_REGISTER(CommonColorPenBtn);

void DrawToolNode::Describe(Fields<DrawToolNode>& fields) {
    fields("drawToolType", &DrawToolNode::drawToolType);
    fields("penScale", &DrawToolNode::penScale);
    fields("brush", &DrawToolNode::brush);
    fields("eraseScale", &DrawToolNode::eraseScale);
    fields("selectStateObj", &DrawToolNode::selectStateObj).Required();
    fields.Call("Click", &DrawToolNode::Click);
}

void DrawToolNode::OnStart() {
    Msg::Add(ColouringKeys::SelectDrawType, this, &DrawToolNode::SelectDrawType);
}

void DrawToolNode::Click() {
    if (const Ref<PaintingGameController> game = PaintingGameController::Instance()) {
        game->sounds.Play(ColouringSoundNames::Pick);
    }
    Pop(Object());
    Select();
}

// The settings go out before SelectDrawType, so the choice is the last thing announced. The eraser
// sends its size and leaves the brush and pen shape as they were.
void DrawToolNode::Select() {
    if (drawToolType == DrawToolType::Eraser) {
        Msg::Send(ColouringKeys::SetEraserSize, eraseScale);
    } else {
        Msg::Send(ColouringKeys::SetDrawBrush, brush);
        Msg::Send(ColouringKeys::SetPenShape,
                  drawToolType == DrawToolType::Glitter ? PenShape::Glitter : PenShape::Pen);
    }
    Msg::Send(ColouringKeys::SliderValueChange, penScale);
    Msg::Send(ColouringKeys::SelectDrawType, drawToolType, penScale);
}

// Each started node hears the choice, the sender included, so the old mark goes out as the new one
// lights without either node knowing the other.
void DrawToolNode::SelectDrawType(DrawToolType type, float /*scale*/) {
    selectStateObj->SetActive(type == drawToolType);
}

void CommonColorPenPair::Describe(Fields<CommonColorPenPair>& fields) {
    fields("animalId", &CommonColorPenPair::animalId).Required();
    fields("penPair", &CommonColorPenPair::penPair).Required();
}

void CommonColorPenCtrl::Describe(Fields<CommonColorPenCtrl>& fields) {
    fields("container", &CommonColorPenCtrl::container).Required();
    fields("penTemplate", &CommonColorPenCtrl::penTemplate).Required();
    fields("penList", &CommonColorPenCtrl::penList).Required();
}

void CommonColorPenCtrl::OnCreate() {
    Msg::Add(ColouringKeys::CheckSelectCommonColorPenBtn, this,
             &CommonColorPenCtrl::CheckSelectCommonColorPenBtn);
}

void CommonColorPenCtrl::InitPens(const std::string& animalId) {
    // The old buttons go even if the animal turns out to have no colours; currentSelectPen then
    // keeps its earlier value.
    container->DestroyChildren();
    const auto pens = std::ranges::find(penList, animalId, &CommonColorPenPair::animalId);
    if (pens == penList.end() || pens->penPair.empty()) {
        Log::Error("[CommonColorPenCtrl] No crayon pen pair found for animal: {}", animalId);
        return;
    }
    // Picked before the buttons are made, because SetData needs it to light the right one. Nothing
    // is sent yet: the papers learn the colour from SendCurrentDrawData, which therefore has to
    // come after InitPens.
    currentSelectPen = Random::Game().Pick(pens->penPair);
    for (int index = 0; index < std::ssize(pens->penPair); ++index) {
        const Color& pen = pens->penPair[index];
        SceneObject& button = penTemplate->Clone(container.Get());
        button.SetName("pen_" + std::to_string(index));
        button.SetActive(true);
        button.Get<CommonColorPenBtn>()->SetData(pen, currentSelectPen);
    }
}

void CommonColorPenCtrl::SendCurrentDrawData() const {
    Msg::Send(ColouringKeys::SetDrawColor, currentSelectPen);
    // This lights the matching button. It also returns to this object, where it stores the value
    // already held.
    Msg::Send(ColouringKeys::CheckSelectCommonColorPenBtn, currentSelectPen);
}

// A colour announced by any sender becomes the current one, so CurrentPen agrees with the lit
// button.
void CommonColorPenCtrl::CheckSelectCommonColorPenBtn(Color pen) {
    currentSelectPen = pen;
}

void CommonColorPenBtn::Describe(Fields<CommonColorPenBtn>& fields) {
    fields("obj_Img", &CommonColorPenBtn::obj_Img).Required();
    fields("selectStateObj", &CommonColorPenBtn::selectStateObj).Required();
    fields.Call("ClickFun", &CommonColorPenBtn::ClickFun);
}

void CommonColorPenBtn::OnCreate() {
    Msg::Add(ColouringKeys::CheckSelectCommonColorPenBtn, this,
             &CommonColorPenBtn::CheckSelectCommonColorPenBtn);
}

void CommonColorPenBtn::SetData(Color pen, Color selected) {
    // Stored before the check below, which compares the selected colour with it.
    data = pen;
    obj_Img->Get<Image>()->color = pen;
    CheckSelectCommonColorPenBtn(selected);
}

void CommonColorPenBtn::ClickFun() {
    if (const Ref<PaintingGameController> game = PaintingGameController::Instance()) {
        game->sounds.Play(ColouringSoundNames::Pick);
    }
    Pop(Object());
    // First, so that a tool chosen on the way sends this colour and not the one before.
    if (const Ref<CommonColorPenCtrl> palette = Object().GetInParents<CommonColorPenCtrl>())
        palette->SetCurrentPen(data);
    Msg::Send(ColouringKeys::SetDrawColor, data);
    Msg::Send(ColouringKeys::CheckSelectCommonColorPenBtn, data);
}

// The mark follows the colour and not the button, so two buttons of equal colour light together.
void CommonColorPenBtn::CheckSelectCommonColorPenBtn(Color pen) {
    selectStateObj->SetActive(SameColour(pen, data));
}

}  // namespace mibbo::games::colouring
