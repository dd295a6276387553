/*
 * Checks the two lists of photo paths, recents and favourites, which are kept as one stored text
 * with bars between the paths. Each manager loads its list when it is made and writes it back on a
 * change. The tests therefore make a new manager to see what was stored, and write to the store
 * directly to see whether a manager touches it.
 */
#include "ar/photos/photo_lists.h"

#include <gtest/gtest.h>

#include "engine/storage/stored_settings.h"
#include "support/engine_test.h"

namespace mibbo::ar::photos {
namespace {

using Paths = std::vector<std::string>;

class PhotoLists : public EngineTest {
protected:
    template <class T>
    T& Make() {
        // A new object each time, so the component starts from the stored text and not from an
        // earlier instance's list.
        return SceneObject::Create("Lists").Add<T>();
    }
    static Paths Numbered(int count) {
        Paths paths;
        for (int i = 0; i < count; ++i) paths.push_back(fmt::format("/photos/{}.png", i));
        return paths;
    }
};

TEST_F(PhotoLists, TheStoredTextSplitsOnBarsKeepingEmptyPieces) {
    const struct {
        std::string stored;
        Paths paths;
    } cases[] = {{"", {}}, {"/a.png", {"/a.png"}}, {"/a.png||/b.png", {"/a.png", "", "/b.png"}}};
    for (const auto& [stored, paths] : cases) {
        StoredSettings::SetString(RecentManager::RECENTS_KEY, stored);
        EXPECT_EQ(Make<RecentManager>().GetRecents(), paths) << stored;
    }
}

TEST_F(PhotoLists, RecentsPutTheNewestFirstAndKeepTen) {
    RecentManager& recents = Make<RecentManager>();
    // Added in order, so 9 ends up in front and 0 at the back.
    for (const std::string& path : Numbered(10)) recents.AddToRecents(path);
    // A path already in the list moves to the front, so the count stays at ten.
    recents.AddToRecents("/photos/3.png");
    EXPECT_EQ(recents.GetRecents().size(), 10u);
    EXPECT_EQ(recents.GetRecents().front(), "/photos/3.png");

    recents.AddToRecents("/photos/new.png");
    const Paths stored = LoadPhotoList(RecentManager::RECENTS_KEY);
    EXPECT_EQ(stored.size(), 10u);
    EXPECT_EQ(stored.front(), "/photos/new.png");
    // The eleventh path pushed out the one at the back.
    EXPECT_EQ(std::ranges::count(stored, "/photos/0.png"), 0);

    // A longer list, as an older run may have left, is only ever shortened by one.
    SavePhotoList(RecentManager::RECENTS_KEY, Numbered(15));
    RecentManager& loaded = Make<RecentManager>();
    EXPECT_EQ(loaded.GetRecents().size(), 15u);
    loaded.AddToRecents("/photos/another.png");
    // One was put in front and one dropped from the back: 15 + 1 - 1.
    EXPECT_EQ(loaded.GetRecents().size(), 15u);
}

TEST_F(PhotoLists, FavouritesHoldEachPhotoOnceInTheOrderHearted) {
    FavouritesManager& favourites = Make<FavouritesManager>();
    favourites.AddToFavourites("/b.png");
    favourites.AddToFavourites("/a.png");
    // A marker put in behind the manager's back: it survives until something is written.
    StoredSettings::SetString(FavouritesManager::FAVOURITES_KEY, "changed elsewhere");
    favourites.AddToFavourites("/b.png");  // Already there: nothing is written.
    EXPECT_EQ(StoredSettings::GetString(FavouritesManager::FAVOURITES_KEY), "changed elsewhere");
    EXPECT_EQ(favourites.GetFavourites(), (Paths{"/b.png", "/a.png"}));

    favourites.RemoveFromFavourites("/b.png");
    EXPECT_FALSE(favourites.IsFavourite("/b.png"));
    // The removal saves the list from memory, so the marker is overwritten and not merged.
    EXPECT_EQ(StoredSettings::GetString(FavouritesManager::FAVOURITES_KEY), "/a.png");
    favourites.ClearAllFavourites();
    EXPECT_TRUE(favourites.GetFavourites().empty());
    EXPECT_TRUE(StoredSettings::HasKey(FavouritesManager::FAVOURITES_KEY));
    EXPECT_EQ(StoredSettings::GetString(FavouritesManager::FAVOURITES_KEY), "");
}

}  // namespace
}  // namespace mibbo::ar::photos
