#pragma once

// The hair's colour picker: a rainbow strip with a slider for the hue, a square for how strong and how
// bright, a swatch, and a field for a colour's six hex digits. Every change colours the hair of every face
// at once. It starts at black, and so blackens the hair the first time it opens.

#include <memory>

#include "ar/hairtryon/hair_attachment.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"

namespace mibbo::ar::hairtryon {

class ColourPickerControl final : public Component {
public:
    static void Describe(Fields<ColourPickerControl>& fields);

    static constexpr int kStripHeight = 16, kSquareSide = 16;

    void SetSV(float saturation, float value);
    /// Moves neither the square nor the slider.
    void SetHSV(float hue, float saturation, float value);
    void RefreshHairColour() { UpdateOutputImage(false); }
    void UpdateSVImage();
    void OnTextInput();
    void ApplyColourToHair();
    void UpdateOutputImage(bool updateHex);
    void UpdateAllHairColours();
    static void SetImage(const std::shared_ptr<Texture>& texture, const Ref<Image>& image);

    Color CurrentColour() const { return HsvToColor({currentHue, currentSat, currentVal}); }

    float currentHue = 0, currentSat = 0, currentVal = 0;
    Ref<Image> hueRawImage;
    Ref<Image> satValRawImage;
    Ref<Image> outputRawImage;
    Ref<Slider> hueSlider;
    Ref<TextField> hexInputField;
    Ref<HairAttachment> hairAttachment;

    std::shared_ptr<Texture> hueTexture;
    std::shared_ptr<Texture> svTexture;
    std::shared_ptr<Texture> outputTexture;

private:
    void OnStart() override;

    void DrawSquare();
};

}  // namespace mibbo::ar::hairtryon
