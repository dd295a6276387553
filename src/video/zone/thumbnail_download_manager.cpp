/*
 * Takes picture requests through a cache, a queue and a limited set of downloads. A request that
 * is neither refused nor cached stays in downloadQueue until its picture arrives or fails, while
 * activeDownloads holds one entry for each address being fetched. A finished download fills the
 * cache, gives up its slot, answers the requests waiting for it and lets the queue start the next.
 */
#include "video/zone/thumbnail_download_manager.h"

#include <algorithm>

#include "engine/core/jobs.h"
#include "engine/render/texture.h"
#include "framework/text/string_utils.h"
#include "platform/configuration.h"

namespace mibbo::video {
namespace {

using Thumbnail = ThumbnailDownloadManager::Thumbnail;

// 8 << 20 is 8,388,608 bytes, or 8 MiB.
constexpr std::uint64_t kMostFileBytes = 8 << 20;
constexpr int kLongestSidePixels = 2048;

/// Null for what is no picture, or would be a huge one: a small file can claim any size.
Thumbnail Decode(const std::string& file) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    return Texture::Decode(bytes, kLongestSidePixels);
}

}  // namespace

ThumbnailDownloadManager::RequestId ThumbnailDownloadManager::RequestDownload(
    std::string_view url, OnSuccess onSuccess, std::function<void()> onFailed) {
    const RequestId id = ++lastId;
    // The trimmed address is the key for the cache, the queue and the downloads, so stray spaces
    // do not cause a second fetch.
    const std::string key(framework::StringUtils::Trim(url));
    if (!platform::Configuration::Current().IsOnService(key)) {
        // The catalogue names the pictures, and must not send the app to any other host.
        if (!key.empty())
            Log::Warning("[Thumbnails] Not from the service, so not fetched: {}", Json(key).Dump());
        if (onFailed) onFailed();
    } else if (const Thumbnail cached = FindInCache(key)) {
        if (onSuccess) onSuccess(cached, true);
    } else {
        downloadQueue.push_back({id, key, std::move(onSuccess), std::move(onFailed)});
        ProcessDownloadQueue();
    }
    return id;
}

void ThumbnailDownloadManager::CancelDownload(RequestId id) {
    // Nothing is erased when the request has already ended, or for id 0, which is never given out;
    // no download is touched then.
    if (std::erase_if(downloadQueue, [&](const DownloadRequest& request) { return request.id == id; }) == 0)
        return;
    // Every active download has at least one request waiting, and just one request was removed, so
    // at most one download can have become unwanted.
    const auto unwanted = std::ranges::find_if(activeDownloads, [&](const Download& download) {
        return std::ranges::count(downloadQueue, download.url, &DownloadRequest::url) == 0;
    });
    if (unwanted == activeDownloads.end()) return;
    // A stopped routine can no longer free its own slot, so the entry is erased here and the queue
    // is run again.
    unwanted->routine.Stop();
    unwanted->call.Cancel();
    activeDownloads.erase(unwanted);
    ProcessDownloadQueue();
}

void ThumbnailDownloadManager::OnDestroy() {
    for (const Download& download : activeDownloads) download.call.Cancel();
    activeDownloads.clear();
    downloadQueue.clear();
}

void ThumbnailDownloadManager::ProcessDownloadQueue() {
    // The new routine waits a frame before it touches the queue or the downloads, so neither
    // changes under this loop.
    for (const DownloadRequest& request : downloadQueue) {
        if (activeDownloads.size() >= maxConcurrentDownloads) return;
        // A request whose address is already being fetched takes no slot. With two slots and a
        // queue of A, A, B, both A and B start.
        if (std::ranges::count(activeDownloads, request.url, &Download::url) > 0) continue;
        const HttpCall call = Http::Send({.url = request.url, .maxBytes = kMostFileBytes});
        activeDownloads.push_back({request.url, call, StartRoutine(DownloadThumbnail(request.url, call))});
    }
}

// Both parameters are taken by value, because the routine outlives the queue entry from which its
// address came.
Routine ThumbnailDownloadManager::DownloadThumbnail(std::string url, HttpCall call) {
    float elapsed = 0;
    do {
        co_await NextFrame();
        elapsed += Time::Delta();
    } while (!call.IsDone() && elapsed <= downloadTimeout);
    call.Cancel();

    Thumbnail texture;
    if (call.IsDone() && call.Response().Ok()) {
        // The job holds its own copy of the body, so it does not depend on this routine, which
        // CancelDownload may stop meanwhile. If decoding fails, the texture stays null and the
        // requests end in onFailed.
        const Future<Thumbnail> decoding = Jobs::Run([file = call.Response().body] { return Decode(file); });
        co_await decoding.Done();
        if (decoding.Succeeded()) texture = decoding.Value();
    }
    if (texture) AddToCache(url, texture);
    // The slot is freed before the callbacks run. Otherwise a callback that asks again after a
    // failure would find its address still active, and no download would start for it.
    std::erase_if(activeDownloads, [&](const Download& download) { return download.url == url; });
    ProcessPendingRequestsForUrl(url, texture);
    ProcessDownloadQueue();
}

void ThumbnailDownloadManager::ProcessPendingRequestsForUrl(const std::string& url,
                                                            const Thumbnail& texture) {
    // Taken out first, because a callback may ask or cancel.
    const auto isForUrl = [&](const DownloadRequest& request) { return request.url == url; };
    std::vector<DownloadRequest> ended;
    std::ranges::copy_if(downloadQueue, std::back_inserter(ended), isForUrl);
    std::erase_if(downloadQueue, isForUrl);

    for (const DownloadRequest& request : ended) {
        // The request that waited longest is told the picture is new, the others that it came from
        // the cache: of the ids 4, 7 and 9, only 4 gets false.
        if (texture && request.onSuccess) request.onSuccess(texture, request.id != ended.front().id);
        if (!texture && request.onFailed) request.onFailed();
    }
}

Thumbnail ThumbnailDownloadManager::FindInCache(const std::string& url) {
    const auto found =
        std::ranges::find_if(textureCache, [&](const auto& entry) { return entry.first == url; });
    if (found == textureCache.end()) return nullptr;
    // Moves the entry to the back, where eviction comes last. Splicing keeps the iterator valid
    // for the return below.
    textureCache.splice(textureCache.end(), textureCache, found);
    return found->second;
}

void ThumbnailDownloadManager::AddToCache(const std::string& url, Thumbnail texture) {
    textureCache.emplace_back(url, std::move(texture));
    // At the default limit of 50, the 51st picture pushes out the front one.
    if (textureCache.size() > maxCachedSprites) textureCache.pop_front();
}

}  // namespace mibbo::video
