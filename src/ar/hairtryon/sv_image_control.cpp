/*
 * Turns a pointer position on the square into a saturation and a value between 0 and 1. Press,
 * click and drag all go through Pick, which moves and tints the marker and then hands the result
 * to the colour picker, whose hue it borrows.
 */
#include "ar/hairtryon/sv_image_control.h"

#include <algorithm>

#include "engine/scene/scenes.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(SVImageControl);

void SVImageControl::Describe(Fields<SVImageControl>& fields) {
    fields("pickerImage", &SVImageControl::pickerImage);
    fields("pickerTransform", &SVImageControl::pickerTransform);
}

void SVImageControl::OnCreate() {
    colourController = Scenes::Find<ColourPickerControl>(Inactive::Include);
}

void SVImageControl::Pick(const PointerEvent& event) {
    UiRect& square = Object().GetOrAdd<UiRect>();
    const std::optional<Vec2> local = square.ScreenToLocal(event.position);
    if (!local || !colourController) return;
    const Rect bounds = square.LocalRect();
    // A drag that leaves the square keeps working, held to the nearest edge.
    const Vec2 point = glm::clamp(*local, bounds.Min(), bounds.Max());
    if (pickerTransform) pickerTransform->SetAnchoredPosition(point - bounds.Center());
    // With a left edge at -100 and a width of 200, a point at 50 gives 150 / 200 = 0.75.
    const float saturation = (point.x - bounds.x) / bounds.width;
    const float value = (point.y - bounds.y) / bounds.height;
    if (pickerImage) pickerImage->color = HsvToColor({colourController->currentHue, saturation, value});
    // Both are stored before the update call, so it runs with the new pair in place.
    colourController->currentSat = saturation;
    colourController->currentVal = value;
    colourController->UpdateOutputImage(true);
}

}  // namespace mibbo::ar::hairtryon
