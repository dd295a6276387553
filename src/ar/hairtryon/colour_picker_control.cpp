/*
 * Keeps one triple of hue, saturation and value, and derives the swatch, the hex text and the hair
 * colour from it. The setters change the triple and end in UpdateOutputImage, which repaints the
 * swatch, rewrites the hex field if asked, and pushes the colour to the hair attachments it finds.
 * OnStart makes the textures, so the methods that repaint one test for it first and still work on
 * the colour without it.
 */
#include "ar/hairtryon/colour_picker_control.h"

#include <algorithm>

#include "engine/render/bitmap.h"
#include "engine/scene/scenes.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(ColourPickerControl);

namespace {

/// Bitmaps run from the top row down; the picker counts its rows from the bottom up.
void Paint(Texture& texture, int x, int yFromBottom, Color colour) {
    const std::span<std::uint8_t> bytes = texture.EditPixels();
    // Four bytes to a pixel. In a 16 by 16 texture, x = 3 in the bottom row gives (15 * 16 + 3) *
    // 4 = 972.
    const std::size_t at =
        (static_cast<std::size_t>(texture.Height() - 1 - yFromBottom) * texture.Width() + x) * 4;
    const Pixel pixel = ToPixel(colour);
    std::copy(pixel.begin(), pixel.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

void ColourPickerControl::Describe(Fields<ColourPickerControl>& fields) {
    fields("hueRawImage", &ColourPickerControl::hueRawImage);
    fields("satValRawImage", &ColourPickerControl::satValRawImage);
    fields("outputRawImage", &ColourPickerControl::outputRawImage);
    fields("hueSlider", &ColourPickerControl::hueSlider);
    fields("hexInputField", &ColourPickerControl::hexInputField);
    fields.Call("UpdateSVImage", &ColourPickerControl::UpdateSVImage);
    fields.Call("OnTextInput", &ColourPickerControl::OnTextInput);
    fields.Call("RefreshHairColour", &ColourPickerControl::RefreshHairColour);
}

void ColourPickerControl::OnStart() {
    hairAttachment = Scenes::Find<HairAttachment>();

    hueTexture = Texture::Create(1, kStripHeight);
    // Dividing by 15 rather than 16 lets the strip reach both ends: row 0 has hue 0 and row 15 has
    // hue 1, which is the same red again.
    for (int y = 0; y < kStripHeight; ++y)
        Paint(*hueTexture, 0, y, HsvToColor({float(y) / float(kStripHeight - 1), 1, 1}));
    currentHue = 0;

    svTexture = Texture::Create(kSquareSide, kSquareSide);
    // Reads currentHue, so the hue has to be set before this.
    DrawSquare();
    currentSat = currentVal = 0;

    outputTexture = Texture::Create(1, kStripHeight);
    SetImage(hueTexture, hueRawImage);
    SetImage(svTexture, satValRawImage);
    UpdateOutputImage(false);
}

// The square's corners are full and bright only in the limit: its top row and right column stop a step short.
void ColourPickerControl::DrawSquare() {
    for (int y = 0; y < kSquareSide; ++y) {
        for (int x = 0; x < kSquareSide; ++x) {
            Paint(*svTexture, x, y, HsvToColor({currentHue, float(x) / kSquareSide, float(y) / kSquareSide}));
        }
    }
}

void ColourPickerControl::SetSV(float saturation, float value) {
    currentSat = saturation;
    currentVal = value;
    UpdateOutputImage(true);
}

void ColourPickerControl::SetHSV(float hue, float saturation, float value) {
    currentHue = hue;
    currentSat = saturation;
    currentVal = value;
    UpdateOutputImage(false);
}

void ColourPickerControl::UpdateSVImage() {
    if (!hueSlider) return;
    currentHue = std::clamp(hueSlider->Value(), 0.f, 1.f);
    if (svTexture) DrawSquare();
    UpdateOutputImage(true);
}

void ColourPickerControl::OnTextInput() {
    if (!hexInputField) return;
    const std::string text = hexInputField->Value();
    // Text that is still too short is left as typed, and the colour stays as it was.
    if (text.size() < 6) return;
    if (const std::optional<Color> parsed = Color::FromHex("#" + text)) {
        const Hsv hsv = ColorToHsv(*parsed);
        currentHue = hsv.h;
        currentSat = hsv.s;
        currentVal = hsv.v;
    }
    // Whether or not it was a colour, the slider and the field show the colour as it now is. The slider's
    // own event redraws the square for the hue.
    if (hueSlider) hueSlider->SetValue(currentHue);
    // UpdateOutputImage fills the field again from the current colour, so text that did not parse
    // gives way to the last good colour.
    hexInputField->SetValueQuietly("");
    UpdateOutputImage(true);
}

void ColourPickerControl::UpdateOutputImage(bool updateHex) {
    const Color colour = CurrentColour();
    if (outputTexture) {
        for (int y = 0; y < kStripHeight; ++y) Paint(*outputTexture, 0, y, colour);
        SetImage(outputTexture, outputRawImage);
    }
    if (updateHex && hexInputField) {
        // Skips the first character and keeps the next six: "#ff8000" becomes "ff8000" here and
        // "FF8000" after the next line.
        std::string hex = colour.ToHex().substr(1, 6);
        // Takes an unsigned char because std::toupper is undefined for the negative values that a
        // plain char may hold.
        std::ranges::transform(hex, hex.begin(), [](unsigned char c) { return std::toupper(c); });
        hexInputField->SetValueQuietly(hex);
    }
    // Runs even when there is no swatch or field to update, which is what lets RefreshHairColour
    // recolour the hair through this method.
    UpdateAllHairColours();
}

void ColourPickerControl::ApplyColourToHair() {
    // Reaches one attachment and leaves its stored colour alone, so the next hairstyle goes back
    // to the stored one. UpdateAllHairColours stores the colour as well.
    if (const Ref<HairAttachment> hair = Scenes::Find<HairAttachment>()) hair->SetHairColour(CurrentColour());
}

void ColourPickerControl::UpdateAllHairColours() {
    for (const Ref<HairAttachment>& hair : Scenes::FindAll<HairAttachment>()) {
        // Stored before it is applied, so an attachment whose renderer is not found yet still
        // takes this colour when SetUpRenderer gets to it.
        hair->currentHairColour = CurrentColour();
        hair->ApplyStoredHairColour();
    }
}

void ColourPickerControl::SetImage(const std::shared_ptr<Texture>& texture, const Ref<Image>& image) {
    if (image) image->SetTexture(texture);
}

}  // namespace mibbo::ar::hairtryon
