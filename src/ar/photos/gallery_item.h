#pragma once

// One thumbnail of a list of saved photos: the photo itself, read from its file, and the day it was taken.
// In the favourites a tap opens it; in the recents it only shows.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mibbo::ar::photos {

class FavouritesGallery;

/// When a file was made, or else when it last changed; nothing when it cannot be read.
std::optional<DateTime> FileCreationTime(const std::filesystem::path& path);
/// Decoded whole; null when it is missing or no picture.
std::shared_ptr<Texture> ReadPhoto(const std::filesystem::path& path);

class GalleryItem final : public Component {
public:
    static void Describe(Fields<GalleryItem>& fields);

    Routine LoadImage(std::string path, int position, Ref<FavouritesGallery> controller);
    void OnItemClicked();

    Ref<Image> thumbnailImage;
    Ref<Button> itemButton;
    Ref<Text> dateText;
    Ref<SceneObject> loadingSpinner;
    std::string imagePath;
    Ref<FavouritesGallery> galleryController;
    bool isLoaded = false;

private:
    void OnCreate() override;
};

}  // namespace mibbo::ar::photos
