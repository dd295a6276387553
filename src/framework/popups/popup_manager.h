#pragma once

#include "engine/scene/template.h"
#include "framework/popups/confirm_popup_controller.h"
#include "framework/popups/download_popup_controller.h"

namespace mibbo::framework {

/// Shows the app's modal pop-ups over a dimmed screen, on a canvas that lies above the overlays that exist
/// when it is created. The first scene carries it, with its templates, and it lasts for the run.
class PopupManager final : public Component {
public:
    using Action = BasePopup::Action;

    static void Describe(Fields<PopupManager>& fields);
    /// Never absent, but one made here has no templates.
    static Ref<PopupManager> Instance();

    // Absent, with an error logged, when the template is not set.
    Ref<DownloadPopupController> ShowDownloadPopup(std::string title, std::string message,
                                                   std::int64_t downloadSize, Action onConfirm,
                                                   Action onCancel = {});
    Ref<ConfirmPopupController> ShowConfirmPopup(std::string title, std::string message,
                                                 std::string confirmButtonText, std::string cancelButtonText,
                                                 Action onConfirm, Action onCancel = {});
    void CloseAllPopups();

private:
    void OnCreate() override;
    void OnDestroy() override { CloseAllPopups(); }
    void CreatePopupCanvas();
    void CreateModalBackground(SceneObject& parent);
    template <class Popup>
    Popup& Open(const Template& popupTemplate);
    Action CloseHook(BasePopup& popup);
    void RemovePopup(const Ref<BasePopup>& popup);
    void CheckAndUpdateModalBackground();
    void SetModalBackgroundActive(bool active);

    Asset<Template> downloadPopupTemplate;
    Asset<Template> confirmPopupTemplate;
    Ref<SceneObject> popupCanvas;
    Ref<SceneObject> _modalBackground;
    std::vector<Ref<BasePopup>> activePopups;
};

}  // namespace mibbo::framework
