/*
 * Runs a pop-up from showing to hiding. Show clears both flags, makes the panel visible and calls
 * the show hooks; Hide goes through an ad or straight to FinishHide, which calls the hide hooks
 * and hands the panel to UIRootCanvas. ReturnToPool there sets the pooled flag and calls
 * OnDespawn, so the canvas and this class share that flag.
 */
#include "shell/hud/ui_panel.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/sound/orv_sound_manager.h"
#include "services/ads/ads_manager.h"
#include "shell/common/common_sound_names.h"
#include "shell/hud/ui_root_canvas.h"

namespace mibbo::shell {

void UIPanel::Describe(Fields<UIPanel>& fields) {
    fields("baseSortOrder", &UIPanel::baseSortOrder);
    fields("m_btnClose", &UIPanel::m_btnClose);
}

MIBBO_REGISTER(UIPanel);

void UIPanel::OnCreate() {
    canvas = Object().GetOrAdd<Canvas>();
    canvasGroup = Object().GetOrAdd<UiGroup>();
    canvas->ownOrder = true;
    canvas->order = baseSortOrder;
    Scenes::Unloaded().Connect(this, [this](const std::string&) { OnSceneUnloaded(); });
    if (!m_btnClose) return;
    m_btnClose->onClick.Connect(this, [this] {
        framework::OrvSoundManager::Instance()->PlayCommonSound(CommonSoundNames::ButtonClick);
        Hide();
    });
}

void UIPanel::OnSceneUnloaded() {
    if (pooled) return;
    // Stays set until the next Show, so a Hide in between takes the short way too.
    sceneUnloaded = true;
    Hide();
}

void UIPanel::OnSpawn() {
    Object().SetActive(true);
    canvasGroup->alpha = 1;
    canvasGroup->interactable = canvasGroup->blocksTouches = true;
}

void UIPanel::OnDespawn() {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = canvasGroup->blocksTouches = false;
    Object().SetActive(false);
}

void UIPanel::Show(OnDone onComplete) {
    pooled = false;
    sceneUnloaded = false;
    OnSpawn();
    OnShowStart();
    OnShowComplete();
    if (onComplete) onComplete();
}

void UIPanel::Hide(OnDone onComplete) {
    if (pooled) return;
    if (sceneUnloaded || !HasHomeButton()) return FinishHide(onComplete);
    services::AdsManager::Instance()->HomeBtnAds([self = Ref<UIPanel>(this), onComplete] {
        // While the ad runs, the panel may be destroyed, or a scene's unloading may finish the
        // hide first. Without both checks the hooks and the return to the pool could run on a lost
        // panel, or twice.
        if (self && !self->pooled) self->FinishHide(onComplete);
    });
}

void UIPanel::FinishHide(const OnDone& onComplete) {
    OnHideStart();
    OnHideComplete();
    // Runs before the return to the pool, so the callback still finds IsPooled false.
    if (onComplete) onComplete();
    if (const auto root = UIRootCanvas::Instance()) root->ReturnToPool(this);
}

bool UIPanel::HasHomeButton() const {
    if (!m_btnClose) return false;
    const auto images = m_btnClose->Object().GetAllInChildren<Image>(Inactive::Include);
    // What makes a home button is the name of a picture among its images, inactive ones included;
    // the button's own name plays no part.
    return std::ranges::any_of(images, [](const Ref<Image>& image) {
        return image->picture &&
               (image->picture->Name() == "icon_home" || image->picture->Name() == "btn_home");
    });
}

void UIPanel::EnableCloseButton(bool on) {
    if (!m_btnClose) return;
    for (const auto& image : m_btnClose->Object().GetAllInChildren<Image>(Inactive::Include))
        image->SetEnabled(on);
}

int UIPanel::SortOrder() const {
    return canvas->order;
}

}  // namespace mibbo::shell
