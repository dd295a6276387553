#pragma once

#include <cstdint>
#include <string>

#include "engine/core/future.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace mibbo::framework {
class DownloadPopupController;
}

namespace mibbo::shell {

/// One download behind a pop-up, which asks first, shows the progress, and asks again after a failure.
/// Own it by a shared pointer. Cancelling only ends the asking: a running download goes on unseen.
class DownloadPrompt final : public std::enable_shared_from_this<DownloadPrompt> {
public:
    DownloadPrompt(std::string key, std::function<Future<>()> download, std::function<void(float)> onProgress)
        : key(std::move(key)), download(std::move(download)), onProgress(std::move(onProgress)) {}

    /// True once the content has arrived; false if cancelled, or if no pop-up could be shown.
    Task<bool> Run(std::int64_t downloadBytes);
    void Cancel() { cancelled = true; }

private:
    bool IsOpen() const { return !cancelled && popup; }
    Task<bool> DownloadContent();

    std::string key;
    std::function<Future<>()> download;
    std::function<void(float)> onProgress;
    Ref<framework::DownloadPopupController> popup;
    bool confirmed = false;
    bool cancelled = false;
};

}  // namespace mibbo::shell
