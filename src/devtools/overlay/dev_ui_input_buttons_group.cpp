/*
 * Links a previous key, a next key and a text field to three callbacks. OnCreate binds whichever
 * of the controls are present, and each press or edit then looks up its callback afresh, so an
 * owner may set one after creation and an empty one is skipped.
 */
#include "devtools/overlay/dev_ui_input_buttons_group.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/text.h"
#include "framework/text/string_utils.h"

namespace mibbo::devtools {

void DevUIInputButtonsGroup::Describe(Fields<DevUIInputButtonsGroup>& fields) {
    using Self = DevUIInputButtonsGroup;
    fields("m_title", &Self::m_title);
    fields("m_useInput", &Self::m_useInput);
    fields("m_prevButton", &Self::m_prevButton);
    fields("m_nextButton", &Self::m_nextButton);
    fields("m_input", &Self::m_input);
}

MIBBO_REGISTER(DevUIInputButtonsGroup);

void DevUIInputButtonsGroup::OnCreate() {
    for (const Ref<Button>& button : {m_prevButton, m_nextButton}) {
        if (button) SetButton(*button);
    }
    if (!m_input) return;
    m_input->onValueChanged.Connect(this, [this](const std::string& text) {
        if (callbackInput) callbackInput(text);
    });
    m_input->interactable = m_useInput;
}

void DevUIInputButtonsGroup::SetButton(Button& button) {
    // Settled once, at binding, from the lowercased object name: "BtnPrev" counts as previous, and
    // a name without "prev" counts as next.
    const bool prev =
        framework::StringUtils::ToLower(button.Object().Name()).find("prev") != std::string::npos;
    button.onClick.Connect(this, [this, prev] { OnClick_Button(prev); });
    // An empty title leaves the label's text alone; "Lang" gives "Lang" with "Prev" or "Next" on
    // the line below.
    if (m_title.empty()) return;
    if (const Ref<Text> label = button.Object().GetInChildren<Text>())
        label->text = m_title + '\n' + (prev ? "Prev" : "Next");
}

void DevUIInputButtonsGroup::OnClick_Button(bool prev) {
    const std::function<void()>& callback = prev ? callbackPrev : callbackNext;
    if (callback) callback();
}

}  // namespace mibbo::devtools
