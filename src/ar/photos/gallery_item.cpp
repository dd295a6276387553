/*
 * Shows one photo in the gallery with its date, and passes a tap on to the gallery that made it.
 * The two free functions read a photo and its file date; ReadPhoto also serves the gallery's
 * preview. An item ignores taps until its photo has loaded.
 */
#include "ar/photos/gallery_item.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "ar/photos/favourites_gallery.h"
#include "engine/storage/files.h"

namespace mibbo::ar::photos {

MIBBO_REGISTER(GalleryItem);

std::optional<DateTime> FileCreationTime(const std::filesystem::path& path) {
    struct statx info{};
    // Follows symbolic links and takes a relative path from the working directory. The returned
    // mask tells which of the requested times were really filled in.
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_CTIME, &info) != 0) return std::nullopt;
    // Not every file system keeps the birth of a file.
    const statx_timestamp& stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_ctime;
    // Whole seconds and nanoseconds are joined first: 1000 s and 500000000 ns become 1000.5.
    return DateTime::FromUnixSeconds(double(stamp.tv_sec) + stamp.tv_nsec / 1e9).ToLocal();
}

std::shared_ptr<Texture> ReadPhoto(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return nullptr;
    // Photos are screens: no side is longer than the largest screen's.
    std::shared_ptr<Texture> photo =
        Texture::Decode({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, 8192);
    // Thumbnails draw the full picture much reduced, and mipmaps keep it from shimmering at that
    // size.
    if (photo) photo->mipmapped = true;
    return photo;
}

void GalleryItem::Describe(Fields<GalleryItem>& fields) {
    fields("thumbnailImage", &GalleryItem::thumbnailImage).Required();
    fields("itemButton", &GalleryItem::itemButton).Required();
    fields("dateText", &GalleryItem::dateText);
    fields("loadingSpinner", &GalleryItem::loadingSpinner);
}

void GalleryItem::OnCreate() {
    itemButton->onClick.Connect(this, &GalleryItem::OnItemClicked);
    if (loadingSpinner) loadingSpinner->SetActive(true);
}

Routine GalleryItem::LoadImage(std::string path, int /*position*/, Ref<FavouritesGallery> controller) {
    imagePath = std::move(path);
    galleryController = controller;
    // A file that cannot be decoded counts as missing: the item stays unloaded, with its spinner.
    if (const std::shared_ptr<Texture> photo = ReadPhoto(imagePath)) {
        thumbnailImage->SetTexture(photo);
        if (dateText) {
            // With no date to be had, the label keeps the text it already has.
            if (const std::optional<DateTime> made = FileCreationTime(imagePath))
                dateText->text = made->Format("MMM dd, yyyy");
        }
        isLoaded = true;
        if (loadingSpinner) loadingSpinner->SetActive(false);
    }
    co_await NextFrame{};
}

void GalleryItem::OnItemClicked() {
    // The button is connected from creation, so a tap can arrive before the load has set the path,
    // the controller or the picture.
    if (!isLoaded || !galleryController) return;
    Log::Info("Clicked");
    galleryController->OnGalleryItemClicked(imagePath);
}

}  // namespace mibbo::ar::photos
