#pragma once

// The device's own alerts and toasts. An answer comes only through the callbacks, and may never come.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mibbo::services {

struct VelmoraNativePopupDesc final {
    std::string title = {};
    /// A backslash followed by n breaks the line.
    std::string msg = {};
    std::string btnOk = {};
    std::string btnCancel = {};
    std::function<void()> okAction = {};
    /// Without it the dialog has one button, whatever the labels.
    std::function<void()> cancelAction = {};
};

namespace VelmoraNativePopupController {

void ShowPopup(VelmoraNativePopupDesc desc);
/// From literal texts. An absent label is the usual word in the current language.
void ShowPopupCustom(std::string title, std::string msg, std::optional<std::string> okText,
                     std::optional<std::string> cancelText, std::function<void()> ok,
                     std::function<void()> cancel = {});
/// From terms, which may be empty. A button has a label only if it has a callback.
void ShowPopupNormal(std::string_view titleKey, std::string_view msgKey, std::function<void()> ok,
                     std::function<void()> cancel = {});
void ShowToast(std::string msg, bool isLong);
/// Only on a device in Korea.
void ShowPermissionNotice();

}  // namespace VelmoraNativePopupController

}  // namespace mibbo::services
