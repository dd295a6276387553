#pragma once

// Fetches the lists' pictures, a few at a time and in the order of asking, and keeps the ones last asked for.
// Requests for one address share one download. Each request ends in exactly one of its callbacks, unless it
// is cancelled. A failure is not remembered.

#include <deque>
#include <functional>
#include <list>
#include <memory>

#include "engine/net/http.h"
#include "framework/singletons/persistent_singleton.h"

namespace mibbo {
class Texture;
}

namespace mibbo::video {

class ThumbnailDownloadManager final : public framework::PersistentSingleton<ThumbnailDownloadManager> {
public:
    using Thumbnail = std::shared_ptr<const Texture>;
    using OnSuccess = std::function<void(const Thumbnail& texture, bool isFromCache)>;
    /// Never 0.
    using RequestId = std::uint64_t;

    /// An empty address and a cached picture are answered inside this call.
    RequestId RequestDownload(std::string_view url, OnSuccess onSuccess, std::function<void()> onFailed);
    /// Others who wait for the same address still get their picture.
    void CancelDownload(RequestId id);
    /// Textures that are being shown live on until they no longer are.
    void ClearMemoryCache() { textureCache.clear(); }

    std::size_t maxConcurrentDownloads = 15;
    float downloadTimeout = 10;
    std::size_t maxCachedSprites = 50;

private:
    struct DownloadRequest {
        RequestId id;
        std::string url;
        OnSuccess onSuccess;
        std::function<void()> onFailed;
    };
    struct Download {
        std::string url;
        HttpCall call;
        RoutineHandle routine;
    };

    void OnDestroy() override;
    void ProcessDownloadQueue();
    Routine DownloadThumbnail(std::string url, HttpCall call);
    void ProcessPendingRequestsForUrl(const std::string& url, const Thumbnail& texture);
    /// Null when it is not cached. Finding it counts as asking for it.
    Thumbnail FindInCache(const std::string& url);
    void AddToCache(const std::string& url, Thumbnail texture);

    /// The least recently asked for first.
    std::list<std::pair<std::string, Thumbnail>> textureCache;
    /// Every request that has not ended, whether or not its download has begun.
    std::deque<DownloadRequest> downloadQueue;
    std::vector<Download> activeDownloads;
    RequestId lastId = 0;
};

}  // namespace mibbo::video
