#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mibbo::characters {

/// Asks whether to keep a costume that has not been saved.
class CostumeNotiPanel final : public Component {
public:
    static void Describe(Fields<CostumeNotiPanel>& fields);

    void OnNotificationSaveBtnClick();
    void OnNotificationLeaveBtnClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Ref<Button> m_NotificationSaveBtn;
    Ref<Text> m_NotificationDescriptionText1;
    Ref<Button> m_NotificationLeaveBtn;
    Ref<Text> m_NotificationLeaveBtnText;
    /// Shows the newest piece he has on, which is what the question is about.
    Ref<Image> m_OutfitImage;
    /// The picture that the template gives it, of what he came in.
    Asset<Picture> m_EverydayOutfit;
};

}  // namespace mibbo::characters
