/*
 * Formats a download's size, shows its progress and guards its confirm button against repeated
 * presses. Initialize leaves the bar hidden at 0, and the first UpdateProgress reveals it.
 * Confirming sets a lock that SetError lifts for another try, while SetCompleted fills the bar and
 * switches the buttons off.
 */
#include "framework/popups/download_popup_controller.h"

#include <array>
#include <cmath>

namespace mibbo::framework {

std::string DownloadPopupController::FormatSize(std::int64_t bytes) {
    constexpr std::array kUnits{"B", "KB", "MB", "GB"};
    auto value = static_cast<double>(bytes);
    std::size_t unit = 0;
    // 2621440 bytes are divided twice and give 2.5 MB. The last unit stops the loop, so two
    // terabytes come out as 2048 GB.
    for (; value >= 1024 && unit + 1 < kUnits.size(); ++unit) value /= 1024;
    return fmt::format("{} {}", std::round(value * 100) / 100, kUnits[unit]);
}

void DownloadPopupController::FindUIReferences() {
    BasePopup::FindUIReferences();
    progressBar = FindElement<Slider>("ProgressBar", "ProgressBar를 찾을 수 없습니다: ");
    progressText = FindElement<Text>("ProgressText");
}

void DownloadPopupController::Initialize(std::string title, std::string message, std::int64_t downloadSize,
                                         Action onConfirm, Action onCancel, Action onClose) {
    // A size of zero or less adds no line to the message.
    if (downloadSize > 0) message += "\nSize: " + FormatSize(downloadSize);
    Initialize(std::move(title), std::move(message), std::move(onConfirm), std::move(onCancel),
               std::move(onClose));
    if (!progressBar) return;
    progressBar->Object().SetActive(false);
    progressBar->SetValue(0);
}

void DownloadPopupController::OnConfirm() {
    if (confirmed) return;
    // Locked before the callback runs, so a second confirmation during it is ignored.
    SetConfirmed(true);
    BasePopup::OnConfirm();
}

void DownloadPopupController::SetConfirmed(bool value) {
    confirmed = value;
    if (confirmButton) confirmButton->interactable = !value;
}

void DownloadPopupController::ShowProgress(float progress) {
    if (progressBar) progressBar->SetValue(progress);
    // Rounded to a whole percent, so 0.426 shows 43%. The value is not clamped here.
    if (progressText) progressText->text = fmt::format("{}%", std::lrint(progress * 100));
}

void DownloadPopupController::UpdateProgress(float progress, std::string message) {
    if (progressBar) progressBar->Object().SetActive(true);
    ShowProgress(progress);
    if (!message.empty()) UpdateMessage(std::move(message));
}

void DownloadPopupController::SetError(std::string errorMessage) {
    SetConfirmed(false);
    UpdateMessage(std::move(errorMessage));
    SetButtonsActive(true, true);
}

void DownloadPopupController::SetCompleted(std::string message) {
    ShowProgress(1);
    UpdateMessage(std::move(message));
    SetButtonsActive(false, false);
}

MIBBO_REGISTER(DownloadPopupController);

}  // namespace mibbo::framework
