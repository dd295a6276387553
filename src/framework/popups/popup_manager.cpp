/*
 * Creates pop-ups from templates on a canvas of its own and keeps a dimming layer up while its
 * list of open ones is not empty. Each Show function instantiates and lists the pop-up through
 * Open, then initializes it with a hook that takes it off the list when it closes. CloseAllPopups
 * closes whatever is listed, also when the manager is destroyed.
 */
#include "framework/popups/popup_manager.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace mibbo::framework {

namespace {

constexpr int kOrderAboveOthers = 10;

Ref<PopupManager> instance;

}  // namespace

void PopupManager::Describe(Fields<PopupManager>& fields) {
    fields("downloadPopupTemplate", &PopupManager::downloadPopupTemplate);
    fields("confirmPopupTemplate", &PopupManager::confirmPopupTemplate);
}

Ref<PopupManager> PopupManager::Instance() {
    // The new object is not assigned here: its OnCreate passes `instance` to ClaimOnlyInstance.
    if (!instance) SceneObject::Create("PopupManager").Add<PopupManager>();
    return instance;
}

void PopupManager::OnCreate() {
    // A manager that fails to claim the place stops here and gets no canvas.
    if (!ClaimOnlyInstance(*this, instance)) return;
    CreatePopupCanvas();
}

void PopupManager::CreatePopupCanvas() {
    // Overlays at -5 and 3 give the pop-up canvas order 13. With none, or only negative ones, the
    // start value 0 makes it 10.
    int highestOrder = 0;
    for (const Ref<Canvas>& other : Scenes::FindAll<Canvas>()) {
        if (other->mode == CanvasMode::Overlay) highestOrder = std::max(highestOrder, other->order);
    }
    popupCanvas = SceneObject::Create("PopupCanvas", &Object());
    popupCanvas->Add<Canvas>([&](Canvas& canvas) {
        canvas.order = highestOrder + kOrderAboveOthers;
        canvas.scaling = CanvasScaling::Match;
    });
    // Made before any pop-up, so it is the canvas's first child and later pop-ups are drawn over
    // it.
    CreateModalBackground(*popupCanvas);
}

void PopupManager::CreateModalBackground(SceneObject& parent) {
    _modalBackground = SceneObject::Create("ModalBackground", &parent);
    _modalBackground->Add<UiRect>().FillParent();
    _modalBackground->Add<Image>().color = kBlack.WithAlpha(0.5f);
    _modalBackground->SetActive(false);
}

template <class Popup>
Popup& PopupManager::Open(const Template& popupTemplate) {
    // The template may carry the controller already; otherwise it is added to the new instance.
    Popup& popup = popupTemplate.Instantiate(&*popupCanvas).GetOrAdd<Popup>();
    activePopups.emplace_back(popup);
    SetModalBackgroundActive(true);
    return popup;
}

Ref<DownloadPopupController> PopupManager::ShowDownloadPopup(std::string title, std::string message,
                                                             std::int64_t downloadSize, Action onConfirm,
                                                             Action onCancel) {
    if (!downloadPopupTemplate) {
        Log::Error("[PopupManager] The download pop-up's template is not set");
        return nullptr;
    }
    auto& popup = Open<DownloadPopupController>(*downloadPopupTemplate);
    popup.Initialize(std::move(title), std::move(message), downloadSize, std::move(onConfirm),
                     std::move(onCancel), CloseHook(popup));
    return popup;
}

Ref<ConfirmPopupController> PopupManager::ShowConfirmPopup(std::string title, std::string message,
                                                           std::string confirmButtonText,
                                                           std::string cancelButtonText, Action onConfirm,
                                                           Action onCancel) {
    if (!confirmPopupTemplate) {
        Log::Error("[PopupManager] The confirm pop-up's template is not set");
        return nullptr;
    }
    auto& popup = Open<ConfirmPopupController>(*confirmPopupTemplate);
    popup.Initialize(std::move(title), std::move(message), std::move(confirmButtonText),
                     std::move(cancelButtonText), std::move(onConfirm), std::move(onCancel),
                     CloseHook(popup));
    return popup;
}

PopupManager::Action PopupManager::CloseHook(BasePopup& popup) {
    // The hook holds references rather than `this`, and tests the manager, because a pop-up may
    // close after it has gone.
    return [manager = Ref<PopupManager>(this), closed = Ref<BasePopup>(popup)] {
        if (manager) manager->RemovePopup(closed);
    };
}

void PopupManager::RemovePopup(const Ref<BasePopup>& popup) {
    // Empty references go too, so a pop-up destroyed without closing cannot keep the screen dimmed
    // once another one closes.
    std::erase_if(activePopups, [&](const Ref<BasePopup>& listed) { return !listed || listed == popup; });
    CheckAndUpdateModalBackground();
}

void PopupManager::CheckAndUpdateModalBackground() {
    // With two pop-ups open, closing one leaves the background on for the other.
    if (activePopups.empty()) SetModalBackgroundActive(false);
}

void PopupManager::SetModalBackgroundActive(bool active) {
    if (_modalBackground) _modalBackground->SetActive(active);
}

void PopupManager::CloseAllPopups() {
    // The list is emptied before the loop because closing can call RemovePopup, which would erase
    // entries from the vector being walked.
    for (const Ref<BasePopup>& popup : std::exchange(activePopups, {})) {
        if (popup) popup->Close();
    }
    CheckAndUpdateModalBackground();
}

MIBBO_REGISTER(PopupManager);

}  // namespace mibbo::framework
