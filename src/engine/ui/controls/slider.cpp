/*
 * Turns a press or drag along a track into a number, and shows that number through anchors. A
 * press counts as the first drag, and both end in `SetValue`, which emits only when the stored
 * value differs. `Show` also runs on enable and in late update, so a direct change to `min` or
 * `max` moves the parts too.
 */
#include "engine/ui/controls/slider.h"

namespace mibbo {

MIBBO_REGISTER(Slider);

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Control>();
    fields("value", &Slider::value);
    fields("min", &Slider::min);
    fields("max", &Slider::max);
    fields("wholeNumbers", &Slider::wholeNumbers);
    fields("vertical", &Slider::vertical);
    fields("fill", &Slider::fill);
    fields("handle", &Slider::handle);
    fields("onValueChanged", &Slider::onValueChanged);
    fields.Call("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueQuietly(newValue);
    if (value != before) onValueChanged.Emit(value);
}

void Slider::SetValueQuietly(float newValue) {
    // Rounds first and clamps last, so the result cannot leave the range: from 0 to 10, 10.6
    // becomes 11 and then 10.
    value = std::max(min, std::min(wholeNumbers ? std::round(newValue) : newValue, max));
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Ref<UiRect> moving = handle ? handle : fill;
    // Measures along the parent of the moving part, since `Show` sets anchors, which are shares of
    // that parent.
    UiRect& track = moving ? *moving->Object().Parent()->Get<UiRect>() : GetRect();
    const std::optional<Vec2> point = track.ScreenToLocal(event.position);
    if (!point) return;
    const int axis = vertical ? 1 : 0;
    const Rect rect = track.LocalRect();
    SetValue(Lerp(min, max, InverseLerp(rect.Min()[axis], rect.Max()[axis], (*point)[axis])));
}

void Slider::Show() {
    const int axis = vertical ? 1 : 0;
    if (fill) {
        Anchor anchor = Anchor::Fill();
        anchor.max[axis] = NormalizedValue();
        fill->SetAnchor(anchor);
    }
    if (handle) {
        Anchor anchor = handle->GetAnchor();
        anchor.min[axis] = anchor.max[axis] = NormalizedValue();
        handle->SetAnchor(anchor);
    }
}

}  // namespace mibbo
