#include "services/native/velmora_native_popup_controller.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/replace_all.h"
#include "engine/scene/template.h"
#include "engine/text/terms.h"
#include "platform/overlay/dialogs.h"
#include "platform/overlay/toasts.h"
#include "services/native/velmora_native_manager.h"

namespace mibbo::services::VelmoraNativePopupController {
namespace {

constexpr std::string_view kOkTerm = "alert_button_ok";
constexpr std::string_view kCancelTerm = "alert_button_cancel";

std::string TextOf(std::string_view term) {
    return term.empty() ? "" : Terms::Translate(term);
}

}  // namespace

void ShowPopup(VelmoraNativePopupDesc desc) {
    platform::Dialog dialog{desc.title, ReplaceAll(desc.msg, "\\n", "\n"), desc.btnOk, std::nullopt};
    if (desc.cancelAction) dialog.cancelLabel = desc.btnCancel;

    platform::Dialogs::Show(std::move(dialog)).Then([desc = std::move(desc)](const Future<bool>& answer) {
        if (answer.Value()) {
            if (desc.okAction) desc.okAction();
            Log::Info("[NativePopup] OK");
        } else if (desc.cancelAction) {
            desc.cancelAction();
        }
    });
}

void ShowPopupCustom(std::string title, std::string msg, std::optional<std::string> okText,
                     std::optional<std::string> cancelText, std::function<void()> ok,
                     std::function<void()> cancel) {
    ShowPopup({std::move(title), std::move(msg), okText ? *okText : TextOf(kOkTerm),
               cancelText ? *cancelText : TextOf(kCancelTerm), std::move(ok), std::move(cancel)});
}

void ShowPopupNormal(std::string_view titleKey, std::string_view msgKey, std::function<void()> ok,
                     std::function<void()> cancel) {
    ShowPopup({TextOf(titleKey), TextOf(msgKey), ok ? TextOf(kOkTerm) : "", cancel ? TextOf(kCancelTerm) : "",
               ok, cancel});
}

void ShowToast(std::string msg, bool isLong) {
    platform::Toasts::Show(std::move(msg),
                           isLong ? platform::ToastLength::Long : platform::ToastLength::Short);
}

void ShowPermissionNotice() {
    if (VelmoraNativeManager::GetCountryCodeFromNative() != "KR") return;
    Assets::Load<Template>("Permission/Prefabs/PermissionCanvas")->Instantiate();
}

}  // namespace mibbo::services::VelmoraNativePopupController
