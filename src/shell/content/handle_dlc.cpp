/*
 * Connects buttons to the download service, taking the name of each button's object as the content
 * key. OnStart checks the state of every button and wires up its tap and long press; their
 * handlers call ContentResourceManager and write the outcome to the label. downloadedContents is
 * the panel's own record of what is present, and a key in it makes a tap do nothing. A deletion
 * therefore has to remove the key, or the content could not be fetched again from here.
 */
#include "shell/content/handle_dlc.h"

#include "engine/ui/text.h"
#include "shell/content/content_resource_manager.h"
#include "shell/content/long_click_handler.h"
#include "shell/download/cdn_download_helper.h"

namespace mibbo::shell {
namespace {

constexpr float kRecheckSeconds = 1.5f;
constexpr float kRecheckAllSeconds = 1;

/// False for a button without a label.
bool ShowState(const Button& button, std::string_view state) {
    // The text is rebuilt from the object's name each time, so states replace one another: "Forest
    // (Checking...)" becomes "Forest (Downloaded)". The name itself must stay unchanged, as it is
    // the key.
    const Ref<Text> label = button.Object().GetInChildren<Text>();
    if (label) label->text = fmt::format("{} ({})", button.Object().Name(), state);
    return static_cast<bool>(label);
}

}  // namespace

void HandleDLC::Describe(Fields<HandleDLC>& fields) {
    fields("buttons", &HandleDLC::buttons);
    fields("clearAllCacheButton", &HandleDLC::clearAllCacheButton);
}

MIBBO_REGISTER(HandleDLC);

std::string HandleDLC::FormatSize(std::int64_t bytes) {
    return CDNDownloadHelper::FormatSize(bytes);
}

void HandleDLC::OnStart() {
    for (const Ref<Button>& button : buttons) {
        StartRoutine(CheckDownloadState(button));
        const Ref<LongClickHandler> hold = button->Object().Add<LongClickHandler>();
        hold->onLongClick.Connect(this, [this, button] { ClearContentCache(button); });
        button->onClick.Connect(this, [this, button, hold] {
            // The release after a long press still arrives as a click. Without this test, the
            // press that deletes the content would start downloading it again.
            if (!hold->WasLong()) StartRoutine(StartInteraction(button));
        });
    }
    if (clearAllCacheButton) clearAllCacheButton->onClick.Connect(this, &HandleDLC::ClearAllCache);
}

Routine HandleDLC::CheckDownloadState(Ref<Button> button) {
    const std::string key = button->Object().Name();
    // Without a label the check stops before asking for a size, and the record stays as it was.
    if (!ShowState(*button, "Checking...")) co_return Log::Error("[HandleDLC] {} has no text component", key);
    const auto size = ContentResourceManager::Instance()->GetDownloadSize(key);
    co_await size.Done();
    if (size.Failed()) {
        // An unknown size says nothing about the content, so downloadedContents is left alone.
        Log::Error("[HandleDLC] Failed to check download size: {}, Error: {}", key, size.Error());
        ShowState(*button, "Error");
    } else if (size.Value() <= 0) {
        downloadedContents.insert(key);
        ShowState(*button, "Downloaded");
    } else {
        // The content may have been there at an earlier check; removing the key lets a tap
        // download it again.
        downloadedContents.erase(key);
        ShowState(*button, FormatSize(size.Value()));
    }
}

Routine HandleDLC::DelayedDownloadStateCheck(Ref<Button> button, float delaySeconds) {
    // Keeps the message set by the caller readable for a while, since the check overwrites it at
    // once with "Checking...".
    co_await Seconds{delaySeconds};
    co_await CheckDownloadState(button);
}

Routine HandleDLC::StartInteraction(Ref<Button> button) {
    const std::string key = button->Object().Name();
    if (key.empty()) co_return Log::Error("[HandleDLC] Content key for download is not set!");
    if (downloadedContents.contains(key)) co_return Log::Info("[HandleDLC] {} is already downloaded.", key);
    ShowState(*button, "Downloading...");
    // Asks through the pop-up, which is the default. If nothing is missing, it succeeds without
    // showing one.
    const Future<> download = ContentResourceManager::Instance()->DownloadBundle(key);
    co_await download.Done();
    if (download.Succeeded()) {
        downloadedContents.insert(key);
        ShowState(*button, "Downloaded");
        Log::Info("[HandleDLC] {} download completed!", key);
    } else if (download.Error() == ContentResourceManager::kCanceled) {
        ShowState(*button, "Canceled");
        Log::Info("[HandleDLC] {} download was canceled.", key);
    } else {
        ShowState(*button, "Failed");
        Log::Error("[HandleDLC] Download failed: {}, Error: {}", key, download.Error());
    }
}

void HandleDLC::ClearContentCache(Ref<Button> button) {
    const std::string key = button->Object().Name();
    if (key.empty()) return Log::Error("[HandleDLC] Content key for deletion is not set!");
    const Future<> deletion = ContentResourceManager::Instance()->ClearCache(key);
    // ClearCache returns a future that is already settled, so the result can be read without
    // waiting.
    if (deletion.Succeeded()) {
        downloadedContents.erase(key);
        Log::Info("[HandleDLC] {} cache deletion completed!", key);
    } else {
        Log::Error("[HandleDLC] Cache deletion failed: {}, Error: {}", key, deletion.Error());
    }
    // The recheck follows a failed deletion too, so the label ends up with the real state. A
    // button without a label is left out, as the check could show nothing on it.
    if (ShowState(*button, deletion.Succeeded() ? "Deleted" : "Delete Failed"))
        StartRoutine(DelayedDownloadStateCheck(button, kRecheckSeconds));
}

void HandleDLC::ClearAllCache() {
    const Future<> deletion = ContentResourceManager::Instance()->ClearAllCache();
    if (deletion.Succeeded()) {
        downloadedContents.clear();
        Log::Info("[HandleDLC] All cache deletion completed!");
    } else {
        Log::Error("[HandleDLC] All cache deletion failed: {}", deletion.Error());
    }
    // The deletion is over by now, whether or not it succeeded. The service has forgotten its
    // sizes, so the rechecks a second later ask the bundles again and put the actual state on each
    // label.
    for (const Ref<Button>& button : buttons) {
        ShowState(*button, "Deleting...");
        StartRoutine(DelayedDownloadStateCheck(button, kRecheckAllSeconds));
    }
}

}  // namespace mibbo::shell
