#pragma once

// The try-on's two lists of saved photos, by their paths, kept in the stored settings: the recent ones,
// newest first and at most ten, and the favourite ones, in the order they were hearted. Every change is
// written to disk at once.

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mibbo::ar::photos {

/// The paths joined with "|"; an empty list is an empty text, and empty pieces come back as empty paths.
std::vector<std::string> LoadPhotoList(std::string_view key);
void SavePhotoList(std::string_view key, const std::vector<std::string>& paths);

class RecentManager final : public Component {
public:
    static void Describe(Fields<RecentManager>&) {}

    static constexpr char RECENTS_KEY[] = "Glintface_Recents";
    static constexpr int MaxRecentCount = 10;

    void LoadRecents() { recentPhotos = LoadPhotoList(RECENTS_KEY); }
    /// To the front; the last one beyond ten drops off.
    void AddToRecents(const std::string& photoPath);
    std::vector<std::string> GetRecents() const { return recentPhotos; }
    void SaveRecents() const { SavePhotoList(RECENTS_KEY, recentPhotos); }

    std::vector<std::string> recentPhotos;

private:
    void OnCreate() override { LoadRecents(); }
};

class FavouritesManager final : public Component {
public:
    static void Describe(Fields<FavouritesManager>&) {}

    static constexpr char FAVOURITES_KEY[] = "Glintface_Favourites";

    void LoadFavourites() { favouritePhotos = LoadPhotoList(FAVOURITES_KEY); }
    void AddToFavourites(const std::string& photoPath);
    void RemoveFromFavourites(const std::string& photoPath);
    bool IsFavourite(const std::string& photoPath) const;
    void ClearAllFavourites();
    std::vector<std::string> GetFavourites() const { return favouritePhotos; }
    void SaveFavourites() const { SavePhotoList(FAVOURITES_KEY, favouritePhotos); }

    std::vector<std::string> favouritePhotos;

private:
    void OnCreate() override { LoadFavourites(); }
};

}  // namespace mibbo::ar::photos
