/*
 * Makes, shows and recycles the panels of the room HUD. Acquire asks the pool through Take and
 * otherwise loads a template, whose outcome Receive checks; both ways can lead to ShowPanel, which
 * closes the current pop-up and puts the new one in its place. A panel that has finished hiding
 * comes back through ReturnToPool. The pool, the current pop-up and the set of keys being loaded
 * are the state that these steps share.
 */
#include "shell/hud/ui_root_canvas.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "services/ads/ads_manager.h"
#include "shell/common/common_utilities.h"
#include "shell/content/content_resource_manager.h"

namespace mibbo::shell {
namespace {

Ref<UIRootCanvas> instance;

bool IsOfType(const Ref<UIPanel>& panel, const std::type_info& type) {
    // The dynamic type must match exactly, so a panel of a derived class does not count as its
    // base. A lost panel matches no type.
    const UIPanel* alive = panel.Get();
    return alive && typeid(*alive) == type;
}

}  // namespace

void UIRootCanvas::Describe(Fields<UIRootCanvas>& fields) {
    fields("rootCanvas", &UIRootCanvas::rootCanvas).Required();
    fields("fixedUI", &UIRootCanvas::fixedUI).Required();
    fields("btnMoodUI", &UIRootCanvas::btnMoodUI).Required();
    fields("m_adsCountText", &UIRootCanvas::m_adsCountText).Required();
}

MIBBO_REGISTER(UIRootCanvas);

Ref<UIRootCanvas> UIRootCanvas::Instance() {
    return instance;
}

void UIRootCanvas::OnCreate() {
    // An object that fails the claim connects to no signals.
    if (!ClaimOnlyInstance(*this, instance)) return;
    InitSpeechBubbleData();
    Scenes::Loaded().Connect(this, &UIRootCanvas::OnSceneLoaded);
    services::AdsManager::OnAdsCountChanged().Connect(this, &UIRootCanvas::ShowAdsCount);
}

void UIRootCanvas::InitSpeechBubbleData() {
    speechBubbleRoutineIndex = Random::Game().Range(0, kSpeechBubbleRoutineCount);
    speechBubbleGameIndex = 0;
}

void UIRootCanvas::OnSceneLoaded(const std::string& sceneName) {
    const bool room = CommonUtilities::IsRoomScene(sceneName);
    fixedUI->SetActive(room);
    btnMoodUI->SetActive(room);
    if (!room) return;
    if (currentPopup && currentPopup->HidesOnRoomLoad()) CloseCurrentPopup();
    // The counter is seen only while the stored AdsTestEnabled is 1; its text is kept current
    // either way.
    m_adsCountText->Object().SetActive(StoredSettings::GetInt("AdsTestEnabled") == 1);
    ShowAdsCount();
}

void UIRootCanvas::ShowAdsCount() {
    m_adsCountText->text = fmt::format("Ad count: {}", services::AdsManager::Instance()->GetAdCount());
}

void UIRootCanvas::Acquire(Request request, OnPanel onComplete) {
    // A second load under the same key would build a second copy of the panel.
    if (loadingPanels.contains(request.contentKey))
        return Log::Warning("[UIRootCanvas] Panel already loading: {}", request.contentKey);
    if (UIPanel* panel = Take(*request.type, request.contentKey)) {
        // Shown before the callback runs, as in Receive, so the caller gets a panel that is
        // already open.
        if (request.autoShow) ShowPanel(*panel);
        return onComplete(request.find(panel->Object()));
    }
    loadingPanels.insert(request.contentKey);
    ContentResourceManager::Instance()
        ->InstantiateTemplateWithDefaultTransform(request.contentKey, rootCanvas)
        .Then([self = Ref<UIRootCanvas>(this), request, onComplete](const auto& load) {
            // The load can outlast the canvas; the callback is then not run.
            if (self) onComplete(self->Receive(request, load));
        });
}

UIPanel* UIRootCanvas::Receive(const Request& request, const Future<Ref<SceneObject>>& load) {
    // The key goes first, whatever the outcome: if it stayed after a failure, each later request
    // for it would be dropped as still loading.
    loadingPanels.erase(request.contentKey);
    if (load.Failed()) {
        Log::Error("[UIRootCanvas] Failed to load panel: {}, Error: {}", request.contentKey, load.Error());
        return nullptr;
    }
    UIPanel* panel = request.find(*load.Value());
    if (!panel) {
        Log::Error("[UIRootCanvas] Panel component not found: {}", Types::ShortName(*request.type));
        // The object was instantiated but has no panel to track it by, so it would otherwise stay
        // under the canvas.
        load.Value()->Destroy();
        return nullptr;
    }
    panel->contentKey = request.contentKey;
    if (request.autoShow) ShowPanel(*panel);
    return panel;
}

UIPanel* UIRootCanvas::Take(const std::type_info& type, std::string_view contentKey) {
    // The HUD's buttons know their panels by key alone, since those types lie in a higher layer.
    const auto found = std::ranges::find_if(pool, [&](const Ref<UIPanel>& panel) {
        // A listed panel can be open, since Show clears the flag without touching the pool. Such a
        // panel is in use and must not be handed out.
        if (!panel || !panel->pooled) return false;
        return type == typeid(UIPanel) ? panel->contentKey == contentKey : IsOfType(panel, type);
    });
    if (found == pool.end()) return nullptr;
    // Fetched before the erase, which invalidates the iterator.
    UIPanel* panel = found->Get();
    pool.erase(found);
    panel->pooled = false;
    return panel;
}

UIPanel* UIRootCanvas::TakeOrWarn(const std::type_info& type, bool autoShow) {
    UIPanel* panel = Take(type, {});
    if (!panel) {
        Log::Warning("[UIRootCanvas] Panel not in pool: {}. Use GetPanelAsync instead.",
                     Types::ShortName(type));
    } else if (autoShow) {
        ShowPanel(*panel);
    }
    return panel;
}

int UIRootCanvas::CountPooled(const std::type_info& type) const {
    return static_cast<int>(std::ranges::count_if(
        pool, [&](const Ref<UIPanel>& panel) { return IsOfType(panel, type) && panel->pooled; }));
}

void UIRootCanvas::DestroyPooled(const std::type_info* type) {
    // Given a type, only live panels of exactly that type leave the list. Given none, every entry
    // leaves it, lost ones included. In both cases an open panel is merely unlisted, and just the
    // pooled ones are destroyed.
    std::erase_if(pool, [&](const Ref<UIPanel>& panel) {
        if (type && !IsOfType(panel, *type)) return false;
        if (panel && panel->pooled) panel->Object().Destroy();
        return true;
    });
}

void UIRootCanvas::ClearPool() {
    DestroyPooled(nullptr);
    currentPopup = nullptr;
}

void UIRootCanvas::ShowPanel(UIPanel& panel) {
    // The same panel shown again is not hidden first, which could bring up its home button's ad.
    if (currentPopup && currentPopup != &panel && !currentPopup->IsVideoPanel()) CloseCurrentPopup();
    currentPopup = panel;
    if (panel.IsVideoPanel()) SetTopMenuInteractable(false);
    panel.Show();
}

void UIRootCanvas::ReturnToPool(Ref<UIPanel> panel) {
    if (!panel || panel->pooled) return;
    if (panel->IsVideoPanel()) SetTopMenuInteractable(true);
    // Set before OnDespawn, so that the base Hide, if called from there, returns at once.
    panel->pooled = true;
    panel->OnDespawn();
    // It is still listed if someone who kept it showed it again without asking here.
    std::erase(pool, panel);
    pool.push_back(panel);
    // A hide held up by an ad can end after another panel has become the current one, which must
    // then keep its place.
    if (currentPopup == panel) currentPopup = nullptr;
}

void UIRootCanvas::DestroyPanel(Ref<UIPanel> panel) {
    if (!panel) return;
    // No Hide is called on this way out, so the hide hooks and the ad are skipped.
    if (currentPopup == panel) currentPopup = nullptr;
    std::erase(pool, panel);
    panel->Object().Destroy();
}

void UIRootCanvas::CloseCurrentPopup() {
    if (currentPopup) currentPopup->Hide();
}

void UIRootCanvas::SetTopMenuInteractable(bool value) {
    for (const Ref<SceneObject>& part : {fixedUI, btnMoodUI}) {
        auto& group = part->GetOrAdd<UiGroup>();
        group.interactable = group.blocksTouches = value;
    }
}

}  // namespace mibbo::shell
