#pragma once

#include <string>

#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"

namespace mibbo {

/// One line to type in. A press gives it the keyboard; return, escape or a press elsewhere takes it away.
/// Typing adds to the end, except that the first key after the press replaces all, as if it were selected.
class TextField final : public Control {
public:
    TextField() { pressedScale = 1; }
    static void Describe(Fields<TextField>& fields);

    const std::string& Value() const { return value; }
    /// Cut to `maxLength`. A change raises `onValueChanged`.
    void SetValue(std::string_view newValue);
    void SetValueQuietly(std::string_view newValue);
    bool IsFocused() const { return focused; }
    /// Gives it the keyboard as a press would, or takes it away without raising `onEndEdit`.
    void SetFocused(bool on);

    void OnPointerDown(const PointerEvent& event) override;

    Ref<Text> label;
    /// Active while the field is empty.
    Ref<SceneObject> placeholder;
    /// A child of the label. It blinks after the last character, or covers them all while they are selected.
    Ref<UiRect> caret;
    /// Keys on the screen: a press within it leaves the field its focus.
    Ref<UiRect> keys;
    int maxLength = 0;  ///< In characters; 0 is any.
    /// Shows a dot for each character.
    bool secret = false;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

protected:
    void OnEnable() override { SetValueQuietly(value); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ReadKeys();
    void ShowCaret();
    void EndEdit();

    std::string value;
    bool focused = false;
    bool selected = false;
    double blinkStart = 0;
};

}  // namespace mibbo
