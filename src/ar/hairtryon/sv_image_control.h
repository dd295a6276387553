#pragma once

// The colour picker's square: a touch or a drag on it chooses how strong the colour is (left to right) and
// how bright (bottom to top), and the marker follows the finger, in the colour it points at.

#include "ar/hairtryon/colour_picker_control.h"

namespace mibbo::ar::hairtryon {

class SVImageControl final : public Component, public IPointerDown, public IPointerClick, public IDrag {
public:
    static void Describe(Fields<SVImageControl>& fields);

    void OnPointerDown(const PointerEvent& event) override { Pick(event); }
    void OnPointerClick(const PointerEvent& event) override { Pick(event); }
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(const PointerEvent& event) override { Pick(event); }

    /// Tinted with the colour it points at.
    Ref<Image> pickerImage;
    Ref<UiRect> pickerTransform;
    Ref<ColourPickerControl> colourController;

private:
    void OnCreate() override;
    void Pick(const PointerEvent& event);
};

}  // namespace mibbo::ar::hairtryon
