/*
 * Takes textures from the photo cache and puts them on a renderer's material, either once on
 * enabling or again after each interval in a routine. Cycling draws from a shuffled queue,
 * refilled when it runs out or when the signature of the cached photos changes. ApplyTexture
 * switches the renderer on when it gets a photo, and an empty cache switches it off while cycling.
 * OnTouch reads that same switch, so a frame that is off leads nowhere.
 */
#include "ar/photos/photo_display_on_renderer.h"

#include "ar/photos/photo_capture_cache.h"
#include "engine/core/random.h"
#include "engine/core/waits.h"
#include "rooms/portals/leave_room.h"
#include "shell/title/app_initializer.h"

namespace mibbo::ar::photos {

MIBBO_REGISTER(PhotoDisplayOnRenderer);

void PhotoDisplayOnRenderer::Describe(Fields<PhotoDisplayOnRenderer>& fields) {
    fields("targetRenderer", &PhotoDisplayOnRenderer::targetRenderer).Required();
    fields("entryObject", &PhotoDisplayOnRenderer::entryObject);
    fields("particleObject", &PhotoDisplayOnRenderer::particleObject);
    fields("applyOnEnable", &PhotoDisplayOnRenderer::applyOnEnable);
    fields("enableCycling", &PhotoDisplayOnRenderer::enableCycling);
    fields("displayInterval", &PhotoDisplayOnRenderer::displayInterval);
}

void PhotoDisplayOnRenderer::OnEnable() {
    if (!shell::AppInitializer::IsFaceArSupported()) return;
    if (particleObject) particleObject->SetActive(true);
    if (!applyOnEnable) return;
    if (enableCycling) {
        StartPhotoCycling();
    } else {
        ApplyLatestCapture();
    }
}

void PhotoDisplayOnRenderer::OnTouch(Vec3) {
    // As the camera's own prop does, so that the screen turns before the mask opens, once.
    if (targetRenderer && targetRenderer->IsEnabled()) rooms::LeaveForCamera();
}

void PhotoDisplayOnRenderer::StartPhotoCycling() {
    // Stopped first, so that a second call does not leave two routines changing the picture.
    StopPhotoCycling();
    cycleRoutine = StartRoutine(CyclePhotosRoutine());
}

void PhotoDisplayOnRenderer::StopPhotoCycling() {
    cycleRoutine.Stop();
    cycleRoutine = {};
}

Routine PhotoDisplayOnRenderer::CyclePhotosRoutine() {
    for (;;) {
        // Applied before the wait, so the first photo shows at once. The interval is read again on
        // each round.
        ApplyRandomCachedPhoto();
        co_await Seconds(displayInterval);
    }
}

void PhotoDisplayOnRenderer::ApplyLatestCapture() {
    lastDisplayedTexture = PhotoCaptureCache::GetLastCaptured();
    ApplyTexture(lastDisplayedTexture);
}

void PhotoDisplayOnRenderer::ApplyRandomCachedPhoto() {
    const std::span<const std::shared_ptr<Texture>> photos = PhotoCaptureCache::GetCachedPhotos();
    if (photos.empty()) {
        if (entryObject) entryObject->SetActive(true);
        if (targetRenderer) targetRenderer->SetEnabled(false);
        // Null leaves the material as it is and only writes a log line.
        ApplyTexture(nullptr);
        return;
    }
    std::shared_ptr<Texture> chosen = photos.front();
    // A single photo skips the queue, as there is no other to alternate with.
    if (photos.size() > 1) {
        PrepareShuffleQueue(photos);
        // For example, if the last pass ended on C and the new queue is C, A, B, this takes C, the
        // check below takes A instead, and C sits out the pass.
        chosen = DequeueShuffledTexture(photos);
        // A new pass may begin with the photo that ended the last one.
        if (chosen == lastDisplayedTexture) chosen = DequeueShuffledTexture(photos);
    }
    ApplyTexture(chosen);
    lastDisplayedTexture = chosen;
}

void PhotoDisplayOnRenderer::PrepareShuffleQueue(std::span<const std::shared_ptr<Texture>> photos) {
    const std::int32_t signature = CalculateCacheSignature(photos);
    // A changed cache discards the rest of the queue, so photos already evicted are not drawn from
    // it.
    if (signature != cachedPhotosSignature) {
        cachedPhotosSignature = signature;
        shuffleQueue.clear();
    }
    if (!shuffleQueue.empty()) return;
    for (const std::shared_ptr<Texture>& photo : photos) {
        if (photo) shuffleQueue.push_back(photo);
    }
    Random::Game().Shuffle(shuffleQueue);
}

std::shared_ptr<Texture> PhotoDisplayOnRenderer::DequeueShuffledTexture(
    std::span<const std::shared_ptr<Texture>> photos) {
    // Refills when an earlier draw took the last photo, so the second draw in
    // ApplyRandomCachedPhoto still finds one. Null comes back only if the cache holds nothing but
    // null textures.
    if (shuffleQueue.empty()) PrepareShuffleQueue(photos);
    if (shuffleQueue.empty()) return nullptr;
    std::shared_ptr<Texture> first = std::move(shuffleQueue.front());
    shuffleQueue.pop_front();
    return first;
}

std::int32_t PhotoDisplayOnRenderer::CalculateCacheSignature(
    std::span<const std::shared_ptr<Texture>> photos) {
    // Wraps as 32-bit arithmetic does.
    std::uint32_t signature = 17u * 31u + std::uint32_t(photos.size());
    // Multiplying at each step makes the order count. Two photos start at 527 + 2 = 529; serials 5
    // and 9 then give 16404 and 508533, while 9 and 5 give 16408 and 508653.
    for (const std::shared_ptr<Texture>& photo : photos) {
        signature = signature * 31u + (photo ? std::uint32_t(photo->Serial()) : 0u);
    }
    return static_cast<std::int32_t>(signature);
}

void PhotoDisplayOnRenderer::ApplyTexture(const std::shared_ptr<Texture>& texture) {
    if (!targetRenderer) {
        Log::Warning("[PhotoDisplayOnRenderer] Target Renderer is not assigned.");
        return;
    }
    if (!texture) {
        Log::Info("[PhotoDisplayOnRenderer] No captured texture available.");
        return;
    }
    // Needed after an empty cache, which had switched the renderer off.
    targetRenderer->SetEnabled(true);
    targetRenderer->material.SetPicture("_MainTex", Picture::FromTexture(texture));
}

}  // namespace mibbo::ar::photos
