/*
 * Opens the try-on's colour picker by touch and checks that its digits, hue slider, square and the
 * wig's colour agree. A colour can come in as hex text, as a drag on the square or from a shuffle;
 * the tests read it back from the picker's hue, saturation and value and from the hair renderer.
 * Shuffled colours are the exception, as they leave the slider and the square where they were.
 */
#include <gtest/gtest.h>

#include <set>

#include "ar/hairtryon/colour_picker_control.h"
#include "ar/hairtryon/shuffle_control.h"
#include "ar/hairtryon/sv_image_control.h"
#include "engine/render/bitmap.h"
#include "try_on.h"

namespace mibbo::ar::hairtryon {
namespace {

/// The try-on with its colour picker opened by touch.
class ColourPicker : public TryOn {
protected:
    void SetUp() override {
        TryOn::SetUp();
        Tap("btn_colour");
        Step(2);
        picker = Scenes::Find<ColourPickerControl>();
        ASSERT_TRUE(picker);
    }

    void Type(const std::string& text) {
        // Sets the text and then ends the edit by hand, handing over the field's own value and not
        // the raw argument.
        picker->hexInputField->SetValue(text);
        picker->hexInputField->onEndEdit.Emit(picker->hexInputField->Value());
    }

    Hsv Chosen() const { return {picker->currentHue, picker->currentSat, picker->currentVal}; }
    Color HairColour() const { return Attachment()->GetCurrentHairRenderer()->material.color; }

    Ref<ColourPickerControl> picker;
};

TEST_F(ColourPicker, ItsFirstOpeningBlackensTheHairAndTheButtonsMakeWayForIt) {
    // No colour has been picked yet; opening the picker was enough to apply its black.
    EXPECT_EQ(HairColour(), kBlack);
    EXPECT_FALSE(Scenes::Find("btn_colour"));
    EXPECT_FALSE(Scenes::Find("styles_tray"));
    Tap("btn_done");
    EXPECT_TRUE(Scenes::Find("btn_colour"));
    EXPECT_TRUE(Scenes::Find("styles_tray"));
}

TEST_F(ColourPicker, HexDigitsSetTheColourAndOnlySixOfThemCount) {
    Type("ff0000");
    EXPECT_EQ(Chosen(), (Hsv{0, 1, 1}));
    EXPECT_EQ(picker->hueSlider->Value(), 0);
    EXPECT_EQ(picker->hexInputField->Value(), "FF0000");
    EXPECT_EQ(HairColour(), (Color{1, 0, 0, 1}));

    // Five digits change nothing, not even the field.
    Type("00ff0");
    EXPECT_EQ(picker->hexInputField->Value(), "00ff0");
    EXPECT_EQ(Chosen(), (Hsv{0, 1, 1}));

    // What is no colour keeps the colour, and the field shows it again.
    Type("zzzzzz");
    EXPECT_EQ(Chosen(), (Hsv{0, 1, 1}));
    EXPECT_EQ(picker->hexInputField->Value(), "FF0000");

    // A hue from the digits moves the slider, which redraws the square for it.
    Type("0000FF");
    // Pure blue lies at 240 of 360 degrees, which is 4/6 with the hue counted from 0 to 1.
    EXPECT_NEAR(picker->hueSlider->Value(), 4.f / 6, 1e-5f);
    const Bitmap square = picker->svTexture->ToBitmap();
    // Column 15 of row 0 stands at 15/16 in both saturation and value, so this corner stops just
    // short of the full colour.
    EXPECT_EQ(square.At(15, 0), ToPixel(HsvToColor({4.f / 6, 15.f / 16, 15.f / 16})));
}

TEST_F(ColourPicker, TheSquareClampsAtItsEdgesAndTheMarkerFollows) {
    UiRect& square = *Scenes::Find("sv_square")->Get<UiRect>();
    const Rect onScreen = square.ScreenRect();
    // Dragged from inside to beyond the top right corner.
    hand.Drag({onScreen.Center(), onScreen.Max() + Vec2{80, 80}}, 0.3);
    EXPECT_FLOAT_EQ(picker->currentSat, 1);
    EXPECT_FLOAT_EQ(picker->currentVal, 1);
    // Half the size away from the centre is the corner itself, however far past it the finger
    // went.
    EXPECT_EQ(Scenes::Find("sv_square/marker")->Get<UiRect>()->AnchoredPosition(),
              square.LocalRect().Size() / 2.f);
    hand.Drag({onScreen.Center(), onScreen.Min() - Vec2{80, 80}}, 0.3);
    EXPECT_FLOAT_EQ(picker->currentSat, 0);
    EXPECT_FLOAT_EQ(picker->currentVal, 0);
}

TEST_F(ColourPicker, ShuffleColoursBrightlyWithoutMovingTheSquareOrTheSlider) {
    Type("4AA8F0");
    const Pixel squareCorner = picker->svTexture->ToBitmap().At(15, 0);
    const float slider = picker->hueSlider->Value();
    ShuffleControl& shuffle = *Scenes::Find<ShuffleControl>();
    std::set<int> styles;
    // Shuffling is random, so forty rounds are run and the lower bound of one half has to hold in
    // each.
    for (int i = 0; i < 40; ++i) {
        shuffle.ShuffleStyle();
        Step(1);
        EXPECT_GE(picker->currentSat, 0.5f);
        EXPECT_GE(picker->currentVal, 0.5f);
        EXPECT_EQ(HairColour(), picker->CurrentColour());
        styles.insert(Attachment()->currentIndex);
    }
    EXPECT_GT(styles.size(), 4u);
    EXPECT_EQ(picker->hueSlider->Value(), slider);
    EXPECT_EQ(picker->svTexture->ToBitmap().At(15, 0), squareCorner);
}

}  // namespace
}  // namespace mibbo::ar::hairtryon
