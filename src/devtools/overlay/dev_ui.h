#pragma once

// The developer overlay: a key that shows or hides it, and, while it shows, a face-time selector and a
// notification-delay field.

#include <vector>

#include "framework/singletons/scene_local_singleton.h"

namespace mibbo {
class Button;
class Text;
}  // namespace mibbo

namespace mibbo::devtools {

class DevUIInputButtonsGroup;

class DevUI final : public framework::SceneLocalSingleton<DevUI> {
public:
    static void Describe(Fields<DevUI>& fields);

    void SetActiveDevUIButton(bool active);
    void SetFaceTimeText();
    /// Steps through -1, 0, 1 and 2, and round again.
    void OnClick_FaceTImeSelect(int step);

    int FaceTimeIndex() const { return m_faceTImeIndex; }
    int NotificationDelay() const { return m_notiSendSec; }

protected:
    void AwakeComplete() override;

private:
    void OnEnable() override { SetFaceTimeText(); }

    bool m_useHideScreenShot = true;
    Ref<SceneObject> m_parentScreenShot;
    Ref<Button> m_uiActiveButton;
    Ref<Text> m_uiActiveText;
    std::vector<Ref<SceneObject>> m_visibleGroups;
    Ref<Button> m_langPrevButton;
    Ref<Button> m_langNextButton;
    Ref<Button> m_faceTimePrevButton;
    Ref<Button> m_faceTimeNextButton;
    Ref<Text> m_faceTimeText;
    int m_faceTImeIndex = -1;
    Ref<DevUIInputButtonsGroup> m_inputButtonsGroupNoti;
    /// Kept for a sender that no build has yet.
    int m_notiSendSec = 0;
    Ref<Button> m_notiSendButton;
    Ref<Button> m_bannerOnOffButton;
};

}  // namespace mibbo::devtools
