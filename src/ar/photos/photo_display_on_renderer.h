#pragma once

// The hallway's picture frame: it shows the photos of the photo cache, the newest once or all of them in
// turn, and a touch on it while it shows one leads into the face camera.

#include <deque>

#include "engine/render/renderer.h"
#include "rooms/touch/touchable.h"

namespace mibbo::ar::photos {

class PhotoDisplayOnRenderer final : public Component, public rooms::ITouchable {
public:
    static void Describe(Fields<PhotoDisplayOnRenderer>& fields);

    void OnTouch(Vec3 point) override;

    void StartPhotoCycling();
    void StopPhotoCycling();
    void ApplyLatestCapture();
    void ApplyRandomCachedPhoto();
    void ApplyTexture(const std::shared_ptr<Texture>& texture);
    /// Changes whenever a photo is added, dropped or moved.
    static std::int32_t CalculateCacheSignature(std::span<const std::shared_ptr<Texture>> photos);

    const std::shared_ptr<Texture>& LastDisplayedTexture() const { return lastDisplayedTexture; }

    Ref<Renderer> targetRenderer;
    Ref<SceneObject> entryObject;
    Ref<SceneObject> particleObject;
    bool applyOnEnable = true;
    bool enableCycling = false;
    float displayInterval = 5;

private:
    void OnEnable() override;
    void OnDisable() override { StopPhotoCycling(); }

    Routine CyclePhotosRoutine();
    void PrepareShuffleQueue(std::span<const std::shared_ptr<Texture>> photos);
    std::shared_ptr<Texture> DequeueShuffledTexture(std::span<const std::shared_ptr<Texture>> photos);

    RoutineHandle cycleRoutine;
    std::shared_ptr<Texture> lastDisplayedTexture;
    std::deque<std::shared_ptr<Texture>> shuffleQueue;
    std::int32_t cachedPhotosSignature = 0;
};

}  // namespace mibbo::ar::photos
