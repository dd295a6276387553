/*
 * Drives one download pop-up: it waits for a confirmation, tries the download, and goes back to
 * waiting if that failed. The pop-up's callbacks only set flags, which the coroutines read as they
 * poll. Cancelling and the loss of the pop-up both show as IsOpen() turning false, so it has to be
 * checked after a wait before `popup` is used.
 */
#include "shell/content/download_prompt.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/popups/download_popup_controller.h"
#include "framework/popups/popup_manager.h"

namespace mibbo::shell {
namespace {

constexpr float kTimeLimitSeconds = 180;
constexpr float kCompletedSeconds = 1;

}  // namespace

Task<bool> DownloadPrompt::Run(std::int64_t downloadBytes) {
    // The pop-up may keep these callbacks longer than the prompt lives, so they hold it weakly and
    // do nothing once it is gone.
    const auto raise = [prompt = weak_from_this()](bool DownloadPrompt::* flag) {
        return [prompt, flag] {
            if (const auto alive = prompt.lock()) (*alive).*flag = true;
        };
    };
    popup = framework::PopupManager::Instance()->ShowDownloadPopup("Content Download", "", downloadBytes,
                                                                   raise(&DownloadPrompt::confirmed),
                                                                   raise(&DownloadPrompt::cancelled));

    bool completed = false;
    while (!completed) {
        // Also passes at once when no pop-up was made, and Run then returns false.
        co_await Until{[this] { return confirmed || !IsOpen(); }};
        if (!IsOpen()) break;
        completed = co_await DownloadContent();
        // Cleared after the attempt, so a press made while it ran does not count and a retry needs
        // a new one.
        confirmed = false;
    }
    if (popup) popup->Close();
    co_return completed;
}

Task<bool> DownloadPrompt::DownloadContent() {
    popup->UpdateProgress(0, "Downloading content...");
    const Future<> running = download();
    // The limit applies to each attempt and ends only the watching, not the download. A retry
    // calls download() again.
    for (float spent = 0; IsOpen() && !running.IsDone() && spent < kTimeLimitSeconds;
         spent += Time::Delta()) {
        // Rounded to the nearest whole number: 0.456 shows as 46%.
        const float fraction = running.Progress();
        popup->UpdateProgress(fraction, fmt::format("Downloading... {}%", std::lrint(fraction * 100)));
        if (onProgress) Faults::Guard("a progress callback", [&] { onProgress(fraction); });
        co_await NextFrame{};
    }
    if (!IsOpen()) co_return false;

    if (!running.IsDone()) {
        Log::Error("[ContentResourceManager] Download timeout for key: {}", key);
        popup->SetError("Download timed out. Please try again.");
        co_return false;
    }
    if (running.Failed()) {
        Log::Error("[ContentResourceManager] Download failed for key: {}. Error: {}", key, running.Error());
        popup->SetError("Download failed. Please try again.");
        co_return false;
    }
    popup->SetCompleted("Download completed.");
    if (onProgress) Faults::Guard("a progress callback", [&] { onProgress(1); });
    // Leaves the message up for a second before Run closes the pop-up. A cancel during it no
    // longer changes the result.
    co_await Seconds{kCompletedSeconds};
    co_return true;
}

}  // namespace mibbo::shell
