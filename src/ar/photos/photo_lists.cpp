/*
 * Turns a list of paths into one stored text and back, and edits two such lists, each held in
 * memory by its own component. A component reads its list when it is created and after an edit
 * writes the whole list over the stored text. Adding a favourite twice, or removing one that is
 * not there, returns before anything is written.
 */
#include "ar/photos/photo_lists.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/stored_settings.h"

namespace mibbo::ar::photos {

MIBBO_REGISTER(RecentManager);
MIBBO_REGISTER(FavouritesManager);

std::vector<std::string> LoadPhotoList(std::string_view key) {
    const std::string stored = StoredSettings::GetString(key);
    std::vector<std::string> paths;
    // Without this, an empty text would split into one empty path.
    if (stored.empty()) return paths;
    std::size_t start = 0;
    for (std::size_t bar = stored.find('|'); bar != std::string::npos; bar = stored.find('|', start)) {
        paths.push_back(stored.substr(start, bar - start));
        start = bar + 1;
    }
    // The last piece has no bar after it: "a|b" yields a in the loop and b here.
    paths.push_back(stored.substr(start));
    return paths;
}

void SavePhotoList(std::string_view key, const std::vector<std::string>& paths) {
    std::string joined;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (i > 0) joined += '|';
        joined += paths[i];
    }
    StoredSettings::SetString(key, joined);
    StoredSettings::Save();
}

void RecentManager::AddToRecents(const std::string& photoPath) {
    // Taken out before it goes in at the front, so a repeated photo moves up and is not listed
    // twice.
    if (const auto found = std::ranges::find(recentPhotos, photoPath); found != recentPhotos.end())
        recentPhotos.erase(found);
    recentPhotos.insert(recentPhotos.begin(), photoPath);
    // A call adds at most one entry, so one removal brings eleven back to ten.
    if (static_cast<int>(recentPhotos.size()) > MaxRecentCount) recentPhotos.pop_back();
    SaveRecents();
}

void FavouritesManager::AddToFavourites(const std::string& photoPath) {
    // Keeps each path single, which RemoveFromFavourites relies on: it erases only the first
    // match.
    if (IsFavourite(photoPath)) return;
    favouritePhotos.push_back(photoPath);
    SaveFavourites();
    Log::Info("[Glintface] Added to favourites: {}", photoPath);
}

void FavouritesManager::RemoveFromFavourites(const std::string& photoPath) {
    const auto found = std::ranges::find(favouritePhotos, photoPath);
    if (found == favouritePhotos.end()) return;
    favouritePhotos.erase(found);
    SaveFavourites();
    Log::Info("[Glintface] Removed from favourites: {}", photoPath);
}

bool FavouritesManager::IsFavourite(const std::string& photoPath) const {
    return std::ranges::find(favouritePhotos, photoPath) != favouritePhotos.end();
}

void FavouritesManager::ClearAllFavourites() {
    favouritePhotos.clear();
    SaveFavourites();
    Log::Info("[Glintface] Cleared all favourites");
}

}  // namespace mibbo::ar::photos
