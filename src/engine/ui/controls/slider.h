#pragma once

#include "engine/ui/controls/control.h"

namespace mibbo {

/// A value chosen along a line. It sets the anchors of `fill` and `handle` within their parents.
class Slider final : public Control, public IDrag {
public:
    Slider() { pressedScale = 1; }
    static void Describe(Fields<Slider>& fields);

    float Value() const { return value; }
    /// Clamped. A change raises `onValueChanged`.
    void SetValue(float newValue);
    void SetValueQuietly(float newValue);
    float NormalizedValue() const { return InverseLerp(min, max, value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(const PointerEvent& event) override;

    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    /// From the bottom up, instead of from left to right.
    bool vertical = false;
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    Event<float> onValueChanged;

protected:
    void OnEnable() override { Show(); }
    void OnLateUpdate() override { Show(); }

private:
    void Show();

    float value = 0;
};

}  // namespace mibbo
