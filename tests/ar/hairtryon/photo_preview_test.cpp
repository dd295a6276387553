/*
 * Takes photos with the try-on's shutter and follows them through the preview, the save and the
 * favourites. A photo is one shared texture, held by the cache and by the preview at once, so
 * letting it go in the preview does not lose it for the cache. Saving and un-hearting both end
 * with a wait before the screen changes, and the last two tests open a newer photo during that
 * wait to check that its end touches only the photo it began with.
 */
#include <gtest/gtest.h>

#include "ar/photos/photo_capture_cache.h"
#include "ar/photos/photo_preview_manager.h"
#include "ar/photos/photo_ui_manager.h"
#include "engine/core/screen.h"
#include "engine/storage/storage.h"
#include "platform/device/gallery.h"
#include "try_on.h"

namespace mibbo::ar::hairtryon {
namespace {

using photos::FavouritesManager;
using photos::PhotoCaptureCache;
using photos::PhotoPreviewManager;
using photos::RecentManager;

/// The try-on's photos, taken with its shutter.
class TryOnPhotos : public TryOn {
protected:
    void TakePhoto() {
        Tap("btn_shutter");
        ASSERT_TRUE(RunUntil([] { return Shows("PreviewCanvas"); }, 2));
    }

    static bool Shows(std::string_view name) { return static_cast<bool>(Scenes::Find(name)); }
    static PhotoPreviewManager& Preview() { return *Scenes::Find<PhotoPreviewManager>(); }
    static std::vector<std::string> Recents() { return Scenes::Find<RecentManager>()->GetRecents(); }
    static std::vector<std::string> Favourites() {
        return Scenes::Find<FavouritesManager>()->GetFavourites();
    }
};

TEST_F(TryOnPhotos, TheShutterTakesTheScreenWithoutItsButtonsIntoTheCacheAndThePreview) {
    TakePhoto();
    EXPECT_FALSE(Shows("MainCanvas"));
    const std::shared_ptr<Texture> photo = PhotoCaptureCache::GetLastCaptured();
    ASSERT_TRUE(photo);
    EXPECT_EQ(Preview().capturedPhoto, photo);
    EXPECT_EQ(IVec2(photo->Width(), photo->Height()), Screen::Size());

    // Discarded, it stays in the cache for the hallway's frame.
    Tap("btn_discard");
    EXPECT_TRUE(Shows("MainCanvas"));
    EXPECT_EQ(PhotoCaptureCache::GetLastCaptured(), photo);
}

TEST_F(TryOnPhotos, AHeartedSaveWritesThePhotoAndItsGalleryCopyAndListsIt) {
    TakePhoto();
    Tap("btn_heart");
    Tap("btn_save");
    ASSERT_TRUE(RunUntil([] { return Shows("banner_saved"); }, 1));
    ASSERT_EQ(Recents().size(), 1u);
    const std::filesystem::path saved = Recents().front();
    EXPECT_EQ(saved.parent_path(), Storage::DataFolder());
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_TRUE(std::filesystem::exists(platform::Gallery::Folder("Glintface") / saved.filename()));
    // The favourite is listed by the full path of the data folder's file, not by the gallery copy.
    EXPECT_EQ(Favourites(), std::vector<std::string>{saved.string()});

    // The banner runs its course, then the try-on comes back.
    RunFor(2.7);
    EXPECT_TRUE(Shows("MainCanvas"));
    EXPECT_FALSE(Preview().isSaving);
    EXPECT_FALSE(Preview().capturedPhoto);
}

TEST_F(TryOnPhotos, AHeartSetAndClearedBeforeTheSaveListsNoFavourite) {
    TakePhoto();
    Tap("btn_heart");
    Step(1);
    Tap("btn_heart");
    Tap("btn_save");
    RunFor(3);
    EXPECT_EQ(Recents().size(), 1u);
    // Only the heart's state at the save counts; the photo itself is still listed among the
    // recents.
    EXPECT_TRUE(Favourites().empty());
}

TEST_F(TryOnPhotos, ANewerPhotoIsNotDroppedWhenAnEarlierSaveEndsItsWait) {
    TakePhoto();
    Tap("btn_save");
    RunFor(0.5);
    // The child goes back and takes another before the save's banner is done.
    Tap("btn_preview_back");
    TakePhoto();
    const std::shared_ptr<Texture> newer = Preview().capturedPhoto;
    // Outlasts the first save's wait, whose end has to notice that the preview now holds another
    // photo.
    RunFor(3);
    EXPECT_TRUE(Shows("PreviewCanvas"));
    EXPECT_EQ(Preview().capturedPhoto, newer);
    EXPECT_FALSE(Preview().isSaving);
}

TEST_F(TryOnPhotos, UnheartingAFavouriteGoesBackOnceForThePhotoItWasFor) {
    TakePhoto();
    Tap("btn_save");
    RunFor(3);
    const std::string path = Recents().front();
    Scenes::Find<FavouritesManager>()->AddToFavourites(path);

    // The path tells the preview which stored photo this is, so the heart acts on the list at once
    // instead of waiting for a save.
    Preview().ShowPreviewFromFavourites(PhotoCaptureCache::GetLastCaptured(), path);
    Tap("btn_heart");
    EXPECT_TRUE(Favourites().empty());
    // Before the wait ends the child opens a new photo: the wait leaves it be.
    RunFor(0.5);
    Preview().HandleBackButton();
    photos::PhotoUIManager::Instance()->ShowMainCanvas();
    TakePhoto();
    // By now the un-hearting's wait has run out; had it still gone back, the preview would be
    // closed.
    RunFor(2);
    EXPECT_TRUE(Shows("PreviewCanvas"));
    EXPECT_TRUE(Preview().capturedPhoto);
}

}  // namespace
}  // namespace mibbo::ar::hairtryon
