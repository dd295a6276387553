/*
 * Fills the try-on's galleries with photos saved by touch, deletes some of the files behind their
 * back and checks what each list shows. The two differ there: the recents merely leave a missing
 * photo out and keep its path, while opening the favourites drops the path from the stored list as
 * well. Recents run newest first, favourites in the order they were added. A last test covers the
 * file date and the reading of a photo alone.
 */
#include <gtest/gtest.h>

#include "ar/photos/favourites_gallery.h"
#include "ar/photos/gallery_item.h"
#include "ar/photos/recent_gallery.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "try_on.h"

namespace mibbo::ar::hairtryon {
namespace {

using namespace photos;

/// The try-on with photos saved by touch, some of whose files then go missing.
class TryOnGalleries : public TryOn {
protected:
    std::string SavePhoto(bool hearted) {
        Tap("btn_shutter");
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::Find("PreviewCanvas")); }, 2));
        if (hearted) Tap("btn_heart");
        Tap("btn_save");
        // Long enough for the save to finish and the try-on to return, so the newest path is at
        // the front and the next shutter tap can land.
        RunFor(3);
        return Scenes::Find<RecentManager>()->GetRecents().front();
    }

    // Inactive ones are counted too, so an empty answer means the items are gone and not merely
    // hidden with their list.
    static std::vector<Ref<GalleryItem>> Items(std::string_view list) {
        return Scenes::Find(list, Inactive::Include)->GetAllInChildren<GalleryItem>(Inactive::Include);
    }
    static bool Shows(std::string_view name) { return static_cast<bool>(Scenes::Find(name)); }
};

TEST_F(TryOnGalleries, TheRecentsShowWhatIsStillThereNewestFirstAndKeepTheRest) {
    EXPECT_EQ(Scenes::Find("recents_empty")->Get<UiGroup>()->alpha, 1);
    const std::string first = SavePhoto(false);
    const std::string second = SavePhoto(false);
    ASSERT_NE(first, second);
    std::vector<Ref<GalleryItem>> shown = Items("recents_list");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.front()->imagePath, second);
    EXPECT_TRUE(shown.front()->isLoaded);
    EXPECT_EQ(Scenes::Find("recents_empty")->Get<UiGroup>()->alpha, 0);

    // A tap on a recent one opens nothing.
    shown.front()->OnItemClicked();
    EXPECT_TRUE(Shows("MainCanvas"));

    std::filesystem::remove(second);
    // A photo taken and thrown away adds nothing, yet coming back from it makes the list look at
    // the files again.
    Tap("btn_shutter");
    Tap("btn_discard");
    RunFor(0.5);
    shown = Items("recents_list");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->imagePath, first);
    EXPECT_EQ(Scenes::Find<RecentManager>()->GetRecents().size(), 2u);
}

TEST_F(TryOnGalleries, FavouritesOpenLoseTheirHeartAndClearAfterAYes) {
    const std::string kept = SavePhoto(true);
    const std::string lost = SavePhoto(true);
    const std::string third = SavePhoto(true);
    std::filesystem::remove(lost);

    Tap("btn_favourites");
    RunFor(0.5);
    std::vector<Ref<GalleryItem>> shown = Items("favourites_list");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(Scenes::Find<FavouritesManager>()->GetFavourites(), (std::vector<std::string>{kept, third}));

    // Opened, un-hearted: back to the gallery without it.
    Tap(shown.front()->Object().Path());
    ASSERT_TRUE(RunUntil([] { return Shows("PreviewCanvas"); }, 1));
    Tap("btn_heart");
    RunFor(2);
    EXPECT_TRUE(Shows("FavouritesCanvas"));
    shown = Items("favourites_list");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->imagePath, third);

    Tap("btn_clear_all");
    // A no leaves the list as it was; only the second round, answered yes, empties it.
    Tap("btn_clear_no");
    EXPECT_EQ(Items("favourites_list").size(), 1u);
    Tap("btn_clear_all");
    Tap("btn_clear_yes");
    RunFor(0.2);
    EXPECT_TRUE(Items("favourites_list").empty());
    EXPECT_FALSE(Shows("favourites_list"));
    EXPECT_EQ(StoredSettings::GetString(FavouritesManager::FAVOURITES_KEY), "");
    EXPECT_FALSE(Scenes::Find("btn_clear_all")->Get<Button>()->interactable);
    EXPECT_EQ(Scenes::Find("favourites_empty")->Get<UiGroup>()->alpha, 1);
}

TEST(GalleryItemFile, ADateComesFromTheFileAndNoneFromNothing) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "photo.png";
    WriteWholeFile(file, "x");
    const std::optional<DateTime> made = FileCreationTime(file);
    ASSERT_TRUE(made);
    // The difference is taken without its sign, as a file's clock may stand slightly ahead of this
    // one.
    EXPECT_LT(std::abs((DateTime::Now() - *made).TotalSeconds()), 120);
    EXPECT_FALSE(FileCreationTime(folder.path / "gone.png"));
    // Not a picture: it counts as missing.
    EXPECT_FALSE(ReadPhoto(file));
}

}  // namespace
}  // namespace mibbo::ar::hairtryon
