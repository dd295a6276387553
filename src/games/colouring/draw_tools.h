#pragma once

// The tools beside the page. A tool button chooses how the pens lay colour (crayon, watercolour, glitter) or
// that the finger erases; a colour button chooses the colour. Both tell every paper over the bus, and the
// buttons light up by what the bus says was chosen.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "games/colouring/colouring_names.h"
#include "games/colouring/paper.h"

namespace mibbo::games::colouring {

/// A button of the left tool bar.
class DrawToolNode final : public Component {
public:
    static void Describe(Fields<DrawToolNode>& fields);

    /// The child chooses this tool, with a pop and a click.
    void Click();
    /// Chooses it quietly, as a new page does.
    void Select();
    DrawToolType Tool() const { return drawToolType; }

    DrawToolType drawToolType = DrawToolType::Crayon;
    /// Of the papers' stamps along a stroke.
    float penScale = 2.5f;
    PaperBrush brush;
    /// For the eraser: its radius in pixels.
    int eraseScale = 36;
    /// Shown while this tool is chosen.
    Ref<SceneObject> selectStateObj;

private:
    void OnStart() override;
    void SelectDrawType(DrawToolType type, float scale);
};

/// One animal's colours, in the order of the palette.
struct CommonColorPenPair {
    static void Describe(Fields<CommonColorPenPair>& fields);

    std::string animalId;
    std::vector<Color> penPair;
};

/// The colour buttons, made afresh for each animal from its own palette.
class CommonColorPenCtrl final : public Component {
public:
    static void Describe(Fields<CommonColorPenCtrl>& fields);

    /// Builds the animal's buttons and chooses one of its colours at random.
    void InitPens(const std::string& animalId);
    /// Tells the papers the chosen colour.
    void SendCurrentDrawData() const;
    Color CurrentPen() const { return currentSelectPen; }
    void SetCurrentPen(Color pen) { currentSelectPen = pen; }

    /// Holds the buttons.
    Ref<SceneObject> container;
    /// An inactive button, copied once for each colour.
    Ref<SceneObject> penTemplate;
    std::vector<CommonColorPenPair> penList;

private:
    void OnCreate() override;
    void CheckSelectCommonColorPenBtn(Color pen);

    Color currentSelectPen = kWhite;
};

/// A colour button.
class CommonColorPenBtn final : public Component {
public:
    static void Describe(Fields<CommonColorPenBtn>& fields);

    void SetData(Color pen, Color selected);
    void ClickFun();
    Color Pen() const { return data; }

    /// Tinted with the colour.
    Ref<SceneObject> obj_Img;
    /// Shown while its colour is the chosen one.
    Ref<SceneObject> selectStateObj;

private:
    void OnCreate() override;
    void CheckSelectCommonColorPenBtn(Color pen);

    Color data = kWhite;
};

}  // namespace mibbo::games::colouring
