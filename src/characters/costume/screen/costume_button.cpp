/*
 * Runs one wardrobe button: it shows whether its piece is worn and passes clicks on to
 * CostumeDynamicUI. OnCreate finds the image and the button and disables the component if anything
 * is lacking; OnStart then registers with the screen and waits for it to be initialized before the
 * first refresh. After that, UpdateVisualState derives the look anew from the screen on every
 * call, so the button keeps no worn state of its own.
 */
#include "characters/costume/screen/costume_button.h"

#include "characters/costume/screen/costume_dynamic_ui.h"
#include "characters/costume/screen/costume_sound_names.h"
#include "characters/costume/screen/costume_static_ui.h"
#include "framework/sound/orv_sound_manager.h"
#include "shell/collection/data_manager.h"
#include "shell/common/common_sound_names.h"

namespace mibbo::characters {

using framework::OrvSoundManager;

MIBBO_REGISTER(CostumeButton);

void CostumeButton::Describe(Fields<CostumeButton>& fields) {
    fields("m_CostumeSO", &CostumeButton::m_CostumeSO);
    fields("m_CostumeImage", &CostumeButton::m_CostumeImage);
    fields("m_NormalColor", &CostumeButton::m_NormalColor);
    fields("m_HangerAnimator", &CostumeButton::m_HangerAnimator);
    fields("m_HangerOnAnim", &CostumeButton::m_HangerOnAnim);
}

void CostumeButton::OnCreate() {
    // An image set in the fields wins, then the one on the "Icon" child, then the one on this
    // object.
    if (const auto icon = Object().FindChild("Icon"); icon && !m_CostumeImage)
        m_CostumeImage = icon->Get<Image>();
    if (!m_CostumeImage) m_CostumeImage = Object().Get<Image>();
    Button* const button = Object().ChildCount() > 0 ? Object().Child(0).Find<Button>() : nullptr;

    m_IsReady = m_CostumeSO && m_CostumeImage && button;
    if (!m_IsReady) {
        Log::Warning("CostumeButton is not ready (missing SO/Image/Button). Disabled.");
        return SetEnabled(false);
    }
    button->onClick.Connect(this, &CostumeButton::OnClick);
}

void CostumeButton::OnStart() {
    if (!m_IsReady) return;
    if (const auto screen = CostumeDynamicUI::Instance()) screen->RegisterButton(this, m_CostumeSO);
    StartRoutine(RefreshWhenScreenIsReady());
}

Routine CostumeButton::RefreshWhenScreenIsReady() {
    constexpr int kTries = 10;
    for (int tries = 0; tries < kTries; ++tries) {
        // Waits before it looks, since the screen counts as initialized only after its own
        // OnStart. It gives up after ten frames.
        co_await NextFrame{};
        const auto screen = CostumeDynamicUI::Instance();
        if (screen && screen->IsInitialized()) co_return UpdateVisualState();
    }
    Log::Warning("CostumeDynamicUI not ready after waiting. UpdateVisualState skipped.");
}

void CostumeButton::SetCostumeImage(Ref<Image> image) {
    m_CostumeImage = image;
    UpdateVisualState();
}

void CostumeButton::UpdateVisualState() {
    const auto screen = CostumeDynamicUI::Instance();
    if (!m_IsReady || !screen) return;

    const bool worn = screen->IsEquipped(m_CostumeSO);
    // The picture and the hanger take turns: exactly one is meant to show, the hanger while the
    // piece is worn.
    m_CostumeImage->SetEnabled(!worn);
    if (m_HangerAnimator) m_HangerAnimator->Object().SetActive(worn);
    if (IsReward()) {
        m_CostumeImage->picture = screen->CostumeIconAtlas->GetSprite(RewardIconName());
    } else {
        m_CostumeImage->color = m_NormalColor;
    }
}

bool CostumeButton::IsLocked() const {
    return IsReward() && !shell::DataManager::Instance()->IsExistCollection(Object().Name());
}

std::string CostumeButton::RewardIconName() const {
    const std::string& name = Object().Name();
    if (!IsLocked()) return name;
    // The first match decides, so a locked prize with both "pant" and "clothes_t" in its name gets
    // the pant icon. A name with neither, such as "hat_1", gives "hat_1_empty".
    if (name.find("pant") != std::string::npos) return "prize_clothes_pant_empty";
    if (name.find("clothes_t") != std::string::npos) return "prize_clothes_t_empty";
    return name + "_empty";
}

void CostumeButton::OnClick() {
    const auto screen = CostumeDynamicUI::Instance();
    if (!m_IsReady || !screen) return;

    // Comes before the lock check, so a click on a locked prize also restarts the wait for the
    // guide.
    screen->HideGuide(true);
    if (IsLocked()) {
        OrvSoundManager::Instance()->PlayCommonSound(shell::CommonSoundNames::LockSound);
        return;
    }
    OrvSoundManager::Instance()->PlayCurrentSceneSound(CostumeSoundNames::Touch());
    CostumeStaticUI::Instance()->IsCostumeChanged = true;
    // Must precede the call below, which changes what is worn and so would turn this test round.
    // If the screen refuses the click because the wearer is not dressed yet, it refreshes the
    // slot's registered buttons, which brings the picture back.
    if (!screen->IsEquipped(m_CostumeSO)) PlayHangerOn();
    screen->OnCostumeButtonClicked(m_CostumeSO);
}

void CostumeButton::PlayHangerOn() {
    if (!m_HangerAnimator) return;
    m_HangerAnimator->Object().SetActive(true);
    m_CostumeImage->SetEnabled(false);
    m_HangerAnimator->PlayFromStart(m_HangerOnAnim);
}

}  // namespace mibbo::characters
