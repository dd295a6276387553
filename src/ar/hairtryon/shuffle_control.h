#pragma once

// The try-on's surprise: a hairstyle from the list, in a colour of the whole rainbow that is never dull nor
// dark.

#include "ar/hairtryon/colour_picker_control.h"
#include "ar/hairtryon/hairstyle_selector.h"
#include "engine/ui/controls/button.h"

namespace mibbo::ar::hairtryon {

class ShuffleControl final : public Component {
public:
    static void Describe(Fields<ShuffleControl>& fields);

    void ShuffleStyle();

    Ref<Button> shuffleButton;
    Ref<HairstyleSelector> hairstyleSelector;
    Ref<ColourPickerControl> colourPickerControl;

private:
    void OnStart() override;
};

}  // namespace mibbo::ar::hairtryon
