#include "characters/costume/screen/costume_noti_panel.h"

#include "characters/costume/screen/costume_dynamic_ui.h"
#include "characters/costume/screen/costume_static_ui.h"
#include "engine/text/terms.h"
#include "framework/language/language_manager.h"
#include "framework/sound/orv_sound_manager.h"
#include "services/ads/ads_manager.h"
#include "shell/common/common_sound_names.h"

namespace mibbo::characters {

MIBBO_REGISTER(CostumeNotiPanel);

void CostumeNotiPanel::Describe(Fields<CostumeNotiPanel>& fields) {
    using Self = CostumeNotiPanel;
    fields("m_NotificationSaveBtn", &Self::m_NotificationSaveBtn).Required();
    fields("m_NotificationDescriptionText1", &Self::m_NotificationDescriptionText1).Required();
    fields("m_NotificationLeaveBtn", &Self::m_NotificationLeaveBtn).Required();
    fields("m_NotificationLeaveBtnText", &Self::m_NotificationLeaveBtnText).Required();
    fields("m_OutfitImage", &Self::m_OutfitImage);
}

// Without a piece of his own choosing he wears what he came in, which the template shows. The notice may
// ask again after a save that failed, by when he may have taken that piece off, so the template's picture
// is kept to go back to.
void CostumeNotiPanel::OnCreate() {
    if (m_OutfitImage) m_EverydayOutfit = m_OutfitImage->picture;
}

void CostumeNotiPanel::OnEnable() {
    const auto screen = CostumeDynamicUI::Instance();
    if (!m_OutfitImage || !screen) return;
    Asset<Picture> picture = screen->NewestPiecePicture();
    m_OutfitImage->picture = picture ? std::move(picture) : m_EverydayOutfit;
}

void CostumeNotiPanel::OnStart() {
    m_NotificationSaveBtn->onClick.Connect(this, &CostumeNotiPanel::OnNotificationSaveBtnClick);
    m_NotificationLeaveBtn->onClick.Connect(this, &CostumeNotiPanel::OnNotificationLeaveBtnClick);

    const std::string language = framework::VelmoraLanguageManager::CurrentCode();
    m_NotificationDescriptionText1->text = Terms::Translate("costume_notice_description_1", language);
    m_NotificationLeaveBtnText->text = Terms::Translate("costume_notice_leave_btn", language);
}

void CostumeNotiPanel::OnNotificationSaveBtnClick() {
    CostumeStaticUI::Instance()->OnSaveBtnClick();
    Object().SetActive(false);
}

void CostumeNotiPanel::OnNotificationLeaveBtnClick() {
    framework::OrvSoundManager::Instance()->PlayCommonSound(shell::CommonSoundNames::ButtonClick);
    services::AdsManager::Instance()->HomeBtnAds(CostumeStaticUI::ReturnToBabyRoom);
}

}  // namespace mibbo::characters
