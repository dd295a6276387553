#pragma once

#include "engine/ui/controls/control.h"

namespace mibbo {

class Toggle;

/// Of the toggles that name it, at most one is on.
class ToggleGroup final : public Component {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    /// Whether a click on the one that is on switches it off.
    bool allowNone = false;

private:
    friend class Toggle;

    Ref<Toggle> chosen;
};

class Toggle final : public Control, public IPointerClick {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return isOn; }
    /// A change raises `onValueChanged`.
    void SetOn(bool on);
    void SetOnQuietly(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    /// Each is active only in its state.
    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

protected:
    void OnEnable() override { SetOnQuietly(isOn); }

private:
    bool isOn = false;
};

}  // namespace mibbo
