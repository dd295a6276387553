#pragma once

// The try-on's photo preview: a photo just taken, or a saved one opened from the lists, with its heart, save,
// share, discard and back. A save writes the photo into the data folder and a copy into the gallery, puts it
// at the top of the recents (and in the favourites when hearted), shows its banner and then goes back.

#include <filesystem>
#include <functional>
#include <memory>

#include "ar/photos/photo_lists.h"
#include "ar/photos/photo_save_confirmation_ui.h"
#include "engine/core/enum_names.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace mibbo::ar::photos {

enum class NavigationSource { MainMenu, Gallery, ARFilter };
MIBBO_ENUM(NavigationSource, MainMenu, Gallery, ARFilter);

class PhotoPreviewManager final : public Component {
public:
    static void Describe(Fields<PhotoPreviewManager>& fields);

    static constexpr char kAlbum[] = "Glintface";

    void ShowPreview(std::shared_ptr<Texture> photo);
    void ShowPreview(std::shared_ptr<Texture> photo, const std::function<void()>& callback);
    void ShowPreviewFromFavourites(std::shared_ptr<Texture> photo, const std::string& imagePath);
    void ShowPreviewFromRecents(std::shared_ptr<Texture> photo, const std::string& imagePath);
    void SavePhoto();
    void SharePhoto();
    void ToggleFavourite();
    void DiscardPhoto();
    void HandleBackButton();
    void CleanupPreview();
    void UpdateFavouriteIcon();
    void ShowFavouriteFeedback();
    void ShowErrorFeedback(std::string_view errorMessage);
    void ShowShareFeedback();
    static std::filesystem::path GetSaveFilePath(const std::string& filename);
    /// The copy for a parent to find; a failure is only logged.
    static void SaveToGallery(const std::filesystem::path& filePath);
    /// Hands a copy to whatever shares pictures; on a desktop, that is the gallery.
    void ShareOnDesktop(const std::filesystem::path& filePath);

    Ref<Image> previewImage;
    Ref<Button> saveButton;
    Ref<Button> shareButton;
    Ref<Button> favouriteButton;
    Ref<Button> discardButton;
    Ref<Button> backButton;
    Ref<Image> favouriteIcon;
    Asset<Picture> heartEmpty;
    Asset<Picture> heartFilled;
    Ref<PhotoSaveConfirmationUI> confirmationUI;

    std::shared_ptr<Texture> capturedPhoto;
    std::string currentPhotoPath;
    Ref<FavouritesManager> favouritesManager;
    Ref<RecentManager> recentManager;
    bool isFavourite = false;
    bool isSaving = false;
    NavigationSource navigationSource = NavigationSource::MainMenu;

private:
    void OnCreate() override;

    void Open(std::shared_ptr<Texture> photo, NavigationSource source, const std::string& path);
    Routine SavePhotoRoutine();
    Routine SharePhotoRoutine();
    Routine ReturnToGalleryAfterDelay(std::uint64_t shown);
    Routine EnableButtonNextFrame();
    static void SetUsable(const Ref<Button>& button, bool usable);

    /// Counts what the preview was opened for, so that a wait that outlives its photo lets it be.
    std::uint64_t opened = 0;
};

}  // namespace mibbo::ar::photos
