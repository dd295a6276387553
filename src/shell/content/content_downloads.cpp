// The half of ContentResourceManager that measures, fetches and deletes content.

#include "engine/assets/bundles.h"
#include "shell/content/content_resource_manager.h"
#include "shell/content/download_prompt.h"

namespace mibbo::shell {
namespace {

// Gives a result that is already known as a settled future, so the two deletions can share Report
// with the asynchronous requests and a caller can read Succeeded() without waiting.
Future<> Outcome(bool succeeded, std::string error) {
    const Promise<> promise;
    succeeded ? promise.Succeed() : promise.Fail(std::move(error));
    return promise.GetFuture();
}

}  // namespace

// `name` is both what the bundles are asked for and the key of the size cache; `key` serves only
// the messages. The two differ for loads, which ask for "kind:key", so one piece of content can
// have several entries.
Task<std::int64_t> ContentResourceManager::CheckDownloadSize(std::string name, std::string key) {
    if (const auto known = downloadSizeCache.find(name); known != downloadSizeCache.end())
        co_return known->second;
    const Future<std::int64_t> size = Bundles::MissingBytes({name});
    // Waiting on Done() leaves a failure to be read from the future, so it can be logged and
    // reworded here.
    co_await size.Done();
    if (size.Failed()) {
        Log::Error("[ContentResourceManager] Failed to check download size: {}", key);
        throw FutureError("Failed to check download size: " + key);
    }
    // Reached only on success: a failed check records nothing, and the next call asks the bundles
    // again.
    downloadSizeCache[name] = size.Value();
    co_return size.Value();
}

Future<std::int64_t> ContentResourceManager::GetDownloadSize(std::string key, OnSize onComplete,
                                                             OnFailed onFailed) {
    return Report(Start(CheckDownloadSize(key, key)), std::move(onComplete), std::move(onFailed));
}

Future<std::int64_t> ContentResourceManager::GetDownloadSize(std::vector<std::string> keys, OnSize onComplete,
                                                             OnFailed onFailed) {
    // Bypasses downloadSizeCache in both directions: a remembered size is not used, and this
    // answer is not recorded.
    return Report(Bundles::MissingBytes(std::move(keys)), std::move(onComplete), std::move(onFailed));
}

Future<> ContentResourceManager::DownloadBundle(std::string key, bool showPrompt, OnProgress onProgress,
                                                OnDone onComplete, OnFailed onFailed) {
    return Report(Start(DownloadBundleProcess(std::move(key), showPrompt, std::move(onProgress))),
                  std::move(onComplete), std::move(onFailed));
}

Future<> ContentResourceManager::DownloadBundle(std::vector<std::string> keys, OnProgress onProgress,
                                                OnDone onComplete, OnFailed onFailed) {
    return Report(Start(DownloadContentWithoutPopup(std::move(keys), std::move(onProgress))),
                  std::move(onComplete), std::move(onFailed));
}

Routine ContentResourceManager::DownloadBundleProcess(std::string key, bool showPrompt,
                                                      OnProgress onProgress) {
    // A size of 0 ends the request as a success at once, with no pop-up and no call to onProgress.
    // A failed check throws out of here and fails the request with its own message.
    const std::int64_t missing = co_await CheckDownloadSize(key, key);
    if (missing <= 0) co_return;
    const std::vector<std::string> keys{key};
    if (!showPrompt) co_return co_await DownloadContentWithoutPopup(keys, onProgress);

    // One prompt at a time. The earlier one sees the flag at its next check, its Run returns
    // false, and its request fails with kCanceled.
    if (const auto earlier = currentPrompt.lock()) earlier->Cancel();
    // The prompt calls this once for each confirmed attempt, so the lambda owns the keys and
    // passes on a fresh copy every time.
    const auto prompt =
        std::make_shared<DownloadPrompt>(key, [this, keys] { return BeginDownload(keys); }, onProgress);
    // Held weakly: the local pointer in this coroutine is the owner, so the prompt lives through
    // Run and lock() gives null once this request is over.
    currentPrompt = prompt;
    const bool downloaded = co_await prompt->Run(missing);
    // A prompt that could not be shown ends here too, and so counts as canceled. Callers tell this
    // from a real failure by comparing the error text with kCanceled.
    if (!downloaded) throw FutureError(kCanceled);
}

Routine ContentResourceManager::DownloadContentWithoutPopup(std::vector<std::string> keys,
                                                            OnProgress onProgress) {
    const auto tell = [&](float fraction) {
        if (onProgress) Faults::Guard("a progress callback", [&] { onProgress(fraction); });
    };
    const Future<> download = BeginDownload(std::move(keys));
    // Progress is polled once a frame. A download that is already done skips the loop, so its
    // callback hears only the final 1.
    while (!download.IsDone()) {
        tell(download.Progress());
        co_await NextFrame{};
    }
    if (download.Failed())
        throw FutureError(download.Error().empty() ? "Download failed." : download.Error());
    // The last value polled may be below 1, so completion is told separately, and only after a
    // success.
    tell(1);
}

// Both ways of downloading, with and without a pop-up, start here. The follow-up hangs on the
// download itself, not on whoever waits for it, so it also runs when the prompt was cancelled or
// timed out in the meantime.
Future<> ContentResourceManager::BeginDownload(std::vector<std::string> keys) {
    const Future<> download = Bundles::Download(std::move(keys));
    download.Then([self = Ref<ContentResourceManager>(this)](const Future<>& done) {
        if (!self) return;
        // Keys share bundles, and even a failed download keeps some, so any recorded size may be stale.
        self->downloadSizeCache.clear();
        if (done.Failed()) return;
        self->ReleaseAllResources();  // They may be of the edition that has just been replaced.
        // Comes last, so a listener that loads again at once meets neither a remembered size nor
        // an old asset from resourceCache.
        self->Downloaded.Emit();
    });
    return download;
}

Future<> ContentResourceManager::ClearCache(std::string key, OnDone onComplete, OnFailed onFailed) {
    Log::Info("[ContentResourceManager] Starting cache deletion: {}", key);
    ReleaseResource(key);
    const bool cleared = Bundles::Clear(key);
    // Drops the sizes of all keys, since others may share the deleted bundles and loads record
    // theirs under "kind:key". This happens after a failure as well, so the next check asks the
    // bundles what is really there.
    downloadSizeCache.clear();
    if (cleared) {
        Log::Info("[ContentResourceManager] Cache deletion completed: {}", key);
    } else {
        Log::Error("[ContentResourceManager] Cache deletion failed: {}", key);
    }
    return Report(Outcome(cleared, "Failed to clear cache for " + key), std::move(onComplete),
                  std::move(onFailed));
}

Future<> ContentResourceManager::ClearAllCache(OnDone onComplete, OnFailed onFailed) {
    Log::Info("[ContentResourceManager] Starting all cache deletion");
    ReleaseAllResources();
    const bool cleared = Bundles::ClearAll();
    downloadSizeCache.clear();
    if (cleared) {
        Log::Info("[ContentResourceManager] All cache deletion completed");
    } else {
        Log::Error("[ContentResourceManager] All cache deletion failed");
    }
    // The callbacks run after both caches have been emptied, so a size asked for inside one is a
    // new answer.
    return Report(Outcome(cleared, "Failed to clear all cache"), std::move(onComplete), std::move(onFailed));
}

}  // namespace mibbo::shell
