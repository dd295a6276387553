/*
 * Checks which photo a picture frame in the scene shows as it cycles through the capture cache.
 * The fixture builds a frame with a surface and an "empty" child, and samples the surface's
 * texture once per display interval. Textures are compared by address, since the photos all look
 * alike. Photos go in through the cache, so the display has to notice changes there by itself.
 */
#include "ar/photos/photo_display_on_renderer.h"

#include <gtest/gtest.h>

#include "ar/photos/photo_capture_cache.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/storage.h"
#include "support/engine_test.h"

namespace mibbo::ar::photos {
namespace {

class PhotoDisplayTest : public EngineTest {
protected:
    void SetUp() override {
        Storage::Open(root.path);
        SceneObject& frame = SceneObject::Create("frame");
        SceneObject& empty = SceneObject::Create("empty", &frame);
        // Starts hidden, so finding it active later shows that the display switched it on.
        empty.SetActive(false);
        surface = &SceneObject::Create("photo", &frame).Add<MeshRenderer>();
        display = &frame.Add<PhotoDisplayOnRenderer>([&](PhotoDisplayOnRenderer& made) {
            made.targetRenderer = surface.Get();
            made.entryObject = &empty;
            made.enableCycling = true;
            made.displayInterval = 1;
        });
    }

    static std::shared_ptr<Texture> Photo() { return Texture::FromBitmap(Bitmap(4, 4, {90, 90, 90, 255})); }
    const Texture* Shown() const {
        // A surface without a picture counts as showing nothing, which keeps the lookup from
        // dereferencing an empty asset.
        const Asset<Picture>& picture = surface->material.picture;
        return picture ? picture->texture.get() : nullptr;
    }

    /// The photo shown at each of so many ticks of the cycle.
    std::vector<const Texture*> Cycle(int ticks) {
        std::vector<const Texture*> shown;
        display->StartPhotoCycling();
        for (int tick = 0; tick < ticks; ++tick) {
            // One step lets the cycle put up its photo before it is read. Running for 1 afterwards
            // matches the display interval, so each sample falls on a new turn.
            Step();
            shown.push_back(Shown());
            RunFor(1);
        }
        display->StopPhotoCycling();
        return shown;
    }

    TemporaryFolder root;
    Ref<MeshRenderer> surface;
    Ref<PhotoDisplayOnRenderer> display;
};

TEST_F(PhotoDisplayTest, WithoutPhotosTheFrameShowsItsEmptyLook) {
    Cycle(2);
    EXPECT_TRUE(Scenes::Find("empty")->IsActive());
    EXPECT_FALSE(surface->IsEnabled());
}

TEST_F(PhotoDisplayTest, TwoPhotosStrictlyAlternateAcrossPasses) {
    PhotoCaptureCache::SetLastCaptured(Photo());
    PhotoCaptureCache::SetLastCaptured(Photo());
    // Nine ticks over two photos make four full passes and part of a fifth, so the joins between
    // passes are covered, where a newly mixed order could repeat the last photo.
    const std::vector<const Texture*> shown = Cycle(9);
    for (std::size_t tick = 1; tick < shown.size(); ++tick) {
        ASSERT_NE(shown[tick], nullptr);
        EXPECT_NE(shown[tick], shown[tick - 1]) << "at tick " << tick;
    }
    EXPECT_TRUE(surface->IsEnabled());
}

TEST_F(PhotoDisplayTest, ThreePhotosShowEachOnceAPassAndANewPhotoStartsAFreshPass) {
    for (int i = 0; i < 3; ++i) PhotoCaptureCache::SetLastCaptured(Photo());
    const std::vector<const Texture*> shown = Cycle(3);
    // Three different addresses in three ticks leave no room for a repeat.
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 3u);

    const auto before = PhotoDisplayOnRenderer::CalculateCacheSignature(PhotoCaptureCache::GetCachedPhotos());
    const std::shared_ptr<Texture> fresh = Photo();
    PhotoCaptureCache::SetLastCaptured(fresh);
    // The cache was full, so the count stays at three while its contents change. The signature
    // must therefore depend on which photos are held, not just on how many.
    EXPECT_NE(PhotoDisplayOnRenderer::CalculateCacheSignature(PhotoCaptureCache::GetCachedPhotos()), before);
    const std::vector<const Texture*> next = Cycle(3);
    // The new photo comes up once within the first pass after it was added.
    EXPECT_EQ(std::ranges::count(next, fresh.get()), 1);
}

}  // namespace
}  // namespace mibbo::ar::photos
