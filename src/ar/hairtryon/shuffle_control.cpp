/*
 * On a button press, draws a random hairstyle and a random colour, then gives the same hue,
 * saturation and value to the picker and to the hair so that the two agree.
 */
#include "ar/hairtryon/shuffle_control.h"

#include "engine/core/random.h"
#include "engine/scene/scenes.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(ShuffleControl);

void ShuffleControl::Describe(Fields<ShuffleControl>& fields) {
    fields("shuffleButton", &ShuffleControl::shuffleButton);
    // The one field ShuffleStyle uses without testing it; the button and the picker may be absent.
    fields("hairstyleSelector", &ShuffleControl::hairstyleSelector).Required();
    fields("colourPickerControl", &ShuffleControl::colourPickerControl);
}

void ShuffleControl::OnStart() {
    if (shuffleButton) shuffleButton->onClick.Connect(this, &ShuffleControl::ShuffleStyle);
}

void ShuffleControl::ShuffleStyle() {
    Random& random = Random::Game();
    // The current style is not excluded, so a shuffle may draw it again and change only the
    // colour.
    hairstyleSelector->SwitchToStyle(
        random.Range(0, static_cast<int>(hairstyleSelector->hairstyleTemplates.size())));
    const float hue = random.Value();
    // Both ends included: a draw of 1 comes from the top of the range as often as any other value.
    const float saturation = 0.5f + 0.5f * random.Range(0, 1001) / 1000.f;
    // A draw of 0 gives 0.5, 500 gives 0.75 and 1000 gives 1.
    const float value = 0.5f + 0.5f * random.Range(0, 1001) / 1000.f;
    if (colourPickerControl) colourPickerControl->SetHSV(hue, saturation, value);
    if (const Ref<HairAttachment> hair = Scenes::Find<HairAttachment>())
        hair->UpdateHairColour(HsvToColor({hue, saturation, value}));
}

}  // namespace mibbo::ar::hairtryon
