/*
 * Edits one line of text while it has the focus. In each update it claims the keys, applies what
 * was typed and then decides whether the edit ends. Typed and assigned text both go through
 * `SetValueQuietly`, which filters, cuts and shows it. An edit that ends there raises `onEndEdit`,
 * whereas disabling the field only drops the focus.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/input/input.h"
#include "engine/text/utf8.h"

namespace mibbo {

MIBBO_REGISTER(TextField);

void TextField::Describe(Fields<TextField>& fields) {
    fields.Inherit<Control>();
    fields("value", &TextField::value);
    fields("label", &TextField::label).Required();
    fields("placeholder", &TextField::placeholder);
    fields("caret", &TextField::caret);
    fields("keys", &TextField::keys);
    fields("maxLength", &TextField::maxLength);
    fields("secret", &TextField::secret);
    fields("onValueChanged", &TextField::onValueChanged);
    fields("onEndEdit", &TextField::onEndEdit);
}

void TextField::SetValue(std::string_view newValue) {
    const std::string before = value;
    SetValueQuietly(newValue);
    // Compares the filtered text, so typing into a full field raises nothing.
    if (value != before) onValueChanged.Emit(value);
}

void TextField::SetValueQuietly(std::string_view newValue) {
    std::u32string characters = DecodeUtf8(newValue);
    // Drops control characters, line breaks included, before the cut, so that they use up none of
    // `maxLength`: at 3, "a", a line break and "bcd" give "abc".
    std::erase_if(characters, [](char32_t c) { return c < U' ' || !Fonts::CanDraw(c); });
    if (maxLength > 0) characters = characters.substr(0, maxLength);
    value = EncodeUtf8(characters);
    label->richText = false;
    label->text = secret ? EncodeUtf8(std::u32string(characters.size(), U'•')) : value;
    if (placeholder) placeholder->SetActive(value.empty());
    ShowCaret();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (IsInteractable()) SetFocused(true);
}

void TextField::SetFocused(bool on) {
    // Must read `focused` before it changes: gaining the focus selects the text, and a second
    // press clears the selection.
    selected = !focused && !value.empty();
    focused = on;
    blinkStart = Time::UnscaledNow();
    ShowCaret();
}

void TextField::OnUpdate() {
    Control::OnUpdate();
    if (!focused) return;
    Input::ClaimKeysForTyping();
    // Comes before the checks that end the edit, so text typed in the same frame as return still
    // reaches `onEndEdit`.
    ReadKeys();
    const bool onKeys =
        keys && keys->Object().IsActive() && keys->ContainsScreenPoint(Input::PointerPosition());
    const bool pressedElsewhere = Input::PointerPressed() && !IsPressed() && !onKeys;
    if (pressedElsewhere || Input::KeyPressed("return") || Input::KeyPressed("escape") || !IsInteractable())
        EndEdit();
    ShowCaret();
}

void TextField::OnDisable() {
    Control::OnDisable();
    focused = false;
}

void TextField::ReadKeys() {
    const bool erases = Input::KeyTyped("backspace");
    if (!erases && Input::TypedText().empty()) return;
    // Selected text goes with the first key: over "cat", "d" gives "d" and backspace gives
    // nothing; unselected, "d" gives "catd".
    std::u32string kept = std::exchange(selected, false) ? U"" : DecodeUtf8(value);
    // Works on decoded characters, because removing one byte could split a character in UTF-8.
    if (erases && !kept.empty()) kept.pop_back();
    blinkStart = Time::UnscaledNow();
    SetValue(EncodeUtf8(kept) + Input::TypedText());
}

void TextField::ShowCaret() {
    constexpr float kCaretWidth = 5;
    if (!caret) return;
    caret->Object().SetActive(focused &&
                              (selected || std::fmod(Time::UnscaledNow() - blinkStart, 1.0) < 0.6));
    if (!focused) return;
    const Rect shown = label->ShownRect();
    const float width = selected ? shown.width : kCaretWidth;
    caret->SetSize({width, label->size * 1.1f});
    caret->Object().SetLocalPosition(
        {selected ? shown.Center().x : shown.Max().x + kCaretWidth, shown.Center().y, 0});
}

void TextField::EndEdit() {
    focused = false;
    // The focus is already gone here, so a handler can give it back with `SetFocused`.
    onEndEdit.Emit(value);
}

}  // namespace mibbo
