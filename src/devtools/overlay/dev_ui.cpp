/*
 * Runs the switches of a developer overlay. AwakeComplete connects the buttons and closes the
 * overlay; afterwards a press flips the shown groups or steps the face time choice, and typed text
 * sets m_notiSendSec.
 */
#include "devtools/overlay/dev_ui.h"

#include <charconv>

#include "devtools/overlay/dev_ui_input_buttons_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace mibbo::devtools {
namespace {

constexpr int kFirstFaceTime = -1;
constexpr int kLastFaceTime = 2;

}  // namespace

void DevUI::Describe(Fields<DevUI>& fields) {
    using Self = DevUI;
    fields("m_useHideScreenShot", &Self::m_useHideScreenShot);
    fields("m_parentScreenShot", &Self::m_parentScreenShot).Required();
    fields("m_uiActiveButton", &Self::m_uiActiveButton).Required();
    fields("m_uiActiveText", &Self::m_uiActiveText).Required();
    fields("m_visibleGroups", &Self::m_visibleGroups);
    fields("m_langPrevButton", &Self::m_langPrevButton);
    fields("m_langNextButton", &Self::m_langNextButton);
    fields("m_faceTimePrevButton", &Self::m_faceTimePrevButton).Required();
    fields("m_faceTimeNextButton", &Self::m_faceTimeNextButton).Required();
    fields("m_faceTimeText", &Self::m_faceTimeText).Required();
    fields("m_faceTImeIndex", &Self::m_faceTImeIndex);
    fields("m_inputButtonsGroupNoti", &Self::m_inputButtonsGroupNoti).Required();
    fields("m_notiSendSec", &Self::m_notiSendSec);
    fields("m_notiSendButton", &Self::m_notiSendButton);
    fields("m_bannerOnOffButton", &Self::m_bannerOnOffButton);
}

MIBBO_REGISTER(DevUI);

void DevUI::AwakeComplete() {
    SceneLocalSingleton::AwakeComplete();
    m_parentScreenShot->SetActive(!m_useHideScreenShot);
    // The text's own active flag serves as the open state, so there is no second flag that could
    // drift from it.
    m_uiActiveButton->onClick.Connect(
        this, [this] { SetActiveDevUIButton(!m_uiActiveText->Object().IsActiveSelf()); });
    m_faceTimePrevButton->onClick.Connect(this, [this] { OnClick_FaceTImeSelect(-1); });
    m_faceTimeNextButton->onClick.Connect(this, [this] { OnClick_FaceTImeSelect(1); });
    // Closes the overlay whatever state the scene was stored in.
    SetActiveDevUIButton(false);
    m_inputButtonsGroupNoti->callbackInput = [this](const std::string& text) {
        int seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole text has to be one integer that fits: "45" is taken, while an empty text,
        // "45s" or an overflowing number leaves the old value.
        if (error == std::errc() && end == text.data() + text.size()) m_notiSendSec = seconds;
    };
}

void DevUI::SetActiveDevUIButton(bool active) {
    m_uiActiveText->Object().SetActive(active);
    for (const Ref<SceneObject>& group : m_visibleGroups) {
        if (group) group->SetActive(active);
    }
}

void DevUI::SetFaceTimeText() {
    // Index -1 reads R, and 0 to 2 read 1 to 3.
    m_faceTimeText->text = m_faceTImeIndex == kFirstFaceTime ? "R" : std::to_string(m_faceTImeIndex + 1);
}

void DevUI::OnClick_FaceTImeSelect(int step) {
    // Wraps at both ends, for steps of one: from 2 a step forward gives 3 and so -1, and from -1 a
    // step back gives -2 and so 2.
    m_faceTImeIndex += step;
    if (m_faceTImeIndex < kFirstFaceTime) m_faceTImeIndex = kLastFaceTime;
    if (m_faceTImeIndex > kLastFaceTime) m_faceTImeIndex = kFirstFaceTime;
    SetFaceTimeText();
}

}  // namespace mibbo::devtools
