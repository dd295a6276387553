#pragma once

#include <cstdint>

#include "engine/ui/controls/slider.h"
#include "framework/popups/base_popup.h"

namespace mibbo::framework {

/// Offers a download and shows how it goes, in its children "ProgressBar" and "ProgressText". The caller
/// drives it, and closes it.
class DownloadPopupController final : public BasePopup {
public:
    /// "1.5 KB"
    static std::string FormatSize(std::int64_t bytes);

    using BasePopup::Initialize;
    void Initialize(std::string title, std::string message, std::int64_t downloadSize, Action onConfirm,
                    Action onCancel, Action onClose);
    /// Calls back once. The button is then dimmed and locked until `SetError`.
    void OnConfirm() override;

    /// From 0 to 1. An empty message keeps the one that shows.
    void UpdateProgress(float progress, std::string message = {});
    void SetError(std::string errorMessage);
    void SetCompleted(std::string message);

private:
    void FindUIReferences() override;
    void SetConfirmed(bool value);
    void ShowProgress(float progress);

    Ref<Slider> progressBar;
    Ref<Text> progressText;
    bool confirmed = false;
};

}  // namespace mibbo::framework
