/*
 * Shows one photo at a time and lets the user save, share, favourite or discard it, or go back.
 * Each way in passes through Open, which records the photo, its path and its source;
 * HandleBackButton picks the next screen from that source after CleanupPreview has reset the
 * state. An empty path stands for a photo not yet saved to a file. Saving and removing a favourite
 * finish after a wait, so `opened`, raised at every opening and cleanup, tells their routines
 * whether the photo they began with is still on view.
 */
#include "ar/photos/photo_preview_manager.h"

#include "ar/photos/favourites_gallery.h"
#include "ar/photos/photo_ui_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/trace.h"
#include "engine/core/waits.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "platform/device/gallery.h"

namespace mibbo::ar::photos {

MIBBO_REGISTER(PhotoPreviewManager);

namespace {

std::string Stamped(std::string_view prefix) {
    return fmt::format("{}_{}.png", prefix, DateTime::Now().Format("yyyyMMdd_HHmmss"));
}

}  // namespace

void PhotoPreviewManager::Describe(Fields<PhotoPreviewManager>& fields) {
    fields("previewImage", &PhotoPreviewManager::previewImage).Required();
    fields("saveButton", &PhotoPreviewManager::saveButton).Required();
    fields("shareButton", &PhotoPreviewManager::shareButton).Required();
    fields("favouriteButton", &PhotoPreviewManager::favouriteButton).Required();
    fields("discardButton", &PhotoPreviewManager::discardButton);
    fields("backButton", &PhotoPreviewManager::backButton);
    fields("favouriteIcon", &PhotoPreviewManager::favouriteIcon);
    fields("heartEmpty", &PhotoPreviewManager::heartEmpty);
    fields("heartFilled", &PhotoPreviewManager::heartFilled);
    fields("confirmationUI", &PhotoPreviewManager::confirmationUI).Required();
}

void PhotoPreviewManager::OnCreate() {
    // Later calls use the favourites without a null check, so one is created if the scene has
    // none. The recents are optional, and each use of them checks first.
    favouritesManager = Scenes::Find<FavouritesManager>(Inactive::Include);
    if (!favouritesManager)
        favouritesManager = &SceneObject::Create("FavouritesManager").Add<FavouritesManager>();
    recentManager = Scenes::Find<RecentManager>(Inactive::Include);
    if (recentManager) {
        Log::Info("RecentManager found and connected to PhotoPreviewManager");
    } else {
        Log::Warning("RecentManager not found! Recent photos won't be tracked.");
    }
    // Describe marks these three buttons and the confirmation as required, so they are used
    // unchecked; discard and back may be absent.
    saveButton->onClick.Connect(this, &PhotoPreviewManager::SavePhoto);
    shareButton->onClick.Connect(this, &PhotoPreviewManager::SharePhoto);
    favouriteButton->onClick.Connect(this, &PhotoPreviewManager::ToggleFavourite);
    if (discardButton) discardButton->onClick.Connect(this, &PhotoPreviewManager::DiscardPhoto);
    if (backButton) backButton->onClick.Connect(this, &PhotoPreviewManager::HandleBackButton);
}

void PhotoPreviewManager::Open(std::shared_ptr<Texture> photo, NavigationSource source,
                               const std::string& path) {
    // From here on, a routine still waiting on the previous photo no longer matches and will not
    // close this one.
    ++opened;
    capturedPhoto = std::move(photo);
    previewImage->SetTexture(capturedPhoto);
    previewImage->color = kWhite;
    navigationSource = source;
    currentPhotoPath = path;
    if (backButton) backButton->Object().SetActive(true);
}

void PhotoPreviewManager::ShowPreview(std::shared_ptr<Texture> photo) {
    // With no path yet, a heart given now lives only in `isFavourite` until the photo is saved.
    Open(std::move(photo), NavigationSource::MainMenu, "");
    isFavourite = false;
    UpdateFavouriteIcon();
    SetUsable(saveButton, true);
    Log::Info("[PhotoPreviewManager] ShowPreview - New photo, navigation source: {}",
              EnumName(navigationSource));
    if (const Ref<PhotoUIManager> screens = PhotoUIManager::Instance()) screens->ShowPreviewCanvas();
}

// Leaves the screens to the caller: no canvas is opened here, and HandleBackButton opens none for
// this source either. The callback may be empty; it runs last, once the photo and its state are in
// place.
void PhotoPreviewManager::ShowPreview(std::shared_ptr<Texture> photo, const std::function<void()>& callback) {
    Open(std::move(photo), NavigationSource::ARFilter, "");
    isFavourite = false;
    SetUsable(saveButton, true);
    if (callback) callback();
}

void PhotoPreviewManager::ShowPreviewFromFavourites(std::shared_ptr<Texture> photo,
                                                    const std::string& imagePath) {
    Log::Info("Starting preview from favourites");
    Open(std::move(photo), NavigationSource::Gallery, imagePath);
    // Asked afresh from the list, since Open does not touch the flag and it may still belong to
    // the photo before.
    isFavourite = favouritesManager->IsFavourite(imagePath);
    UpdateFavouriteIcon();
    // Saved already.
    SetUsable(saveButton, false);
    Log::Info("[PhotoPreviewManager] ShowPreviewFromFavourites - Existing photo, navigation source: {}",
              EnumName(navigationSource));
    if (const Ref<PhotoUIManager> screens = PhotoUIManager::Instance()) screens->ShowPreviewCanvas();
}

void PhotoPreviewManager::ShowPreviewFromRecents(std::shared_ptr<Texture> photo,
                                                 const std::string& imagePath) {
    Log::Info("Starting preview from recents");
    Open(std::move(photo), NavigationSource::Gallery, imagePath);
    isFavourite = favouritesManager->IsFavourite(imagePath);
    UpdateFavouriteIcon();
    // As with the favourites, the photo already has its file, so there is nothing to save.
    SetUsable(saveButton, false);
    if (const Ref<PhotoUIManager> screens = PhotoUIManager::Instance()) screens->ShowPreviewCanvas();
    if (recentManager) {
        // Viewing counts as use: the path moves to the front of the recents from wherever it
        // stood, and that order is stored at once.
        recentManager->AddToRecents(imagePath);
        Log::Info("[PhotoPreviewManager] Moved to top of recents: {}", imagePath);
    }
    Log::Info("[PhotoPreviewManager] ShowPreviewFromRecents - Existing photo, navigation source: {}",
              EnumName(navigationSource));
}

void PhotoPreviewManager::UpdateFavouriteIcon() {
    if (favouriteIcon) favouriteIcon->picture = isFavourite ? heartFilled : heartEmpty;
}

void PhotoPreviewManager::SavePhoto() {
    // The button alone cannot hold back a second save, because opening another photo makes it
    // usable again. This flag stays up until the confirmation has run its time.
    if (isSaving) return;
    if (!capturedPhoto) return ShowErrorFeedback("No photo to save!");
    StartRoutine(SavePhotoRoutine());
}

Routine PhotoPreviewManager::SavePhotoRoutine() {
    isSaving = true;
    SetUsable(saveButton, false);
    // Noted before the first wait. If this photo is opening 4, going back raises the count to 5
    // and a newer photo raises it to 6, so the comparison at the end fails and the newer one stays
    // on screen.
    const std::uint64_t savedFor = opened;
    const std::filesystem::path path = GetSaveFilePath(Stamped(kAlbum));
    try {
        WriteWholeFile(path, capturedPhoto->ToBitmap().EncodeOpaquePng());
    } catch (const std::exception& failure) {
        Log::Error("[Glintface] Error saving photo: {}", failure.what());
        ShowErrorFeedback("Failed to save photo!");
        // The early exit must lower the flag itself, or each later press on save would be ignored.
        isSaving = false;
        SetUsable(saveButton, true);
        co_return;
    }
    currentPhotoPath = path.string();
    Log::Info("[Glintface] Photo saved to: {}", currentPhotoPath);
    SaveToGallery(path);
    co_await NextFrame{};
    if (recentManager) {
        recentManager->AddToRecents(currentPhotoPath);
        Log::Info("[PhotoPreviewManager] Added to recent: {}", currentPhotoPath);
    } else {
        Log::Warning("[PhotoPreviewManager] RecentManager is null, couldn't add to recents");
    }
    // A heart given before the save had no path to store; now there is one. AddToFavourites
    // ignores a path it already has.
    if (isFavourite) favouritesManager->AddToFavourites(currentPhotoPath);
    confirmationUI->ShowSaveConfirmation();
    // Keeps the preview open while the confirmation plays, as going back clears it.
    co_await Seconds{confirmationUI->SequenceSeconds()};
    isSaving = false;
    SetUsable(saveButton, true);
    // The child may have moved on meanwhile, even to a newer photo: only the photo that was saved goes back.
    if (opened == savedFor) HandleBackButton();
}

std::filesystem::path PhotoPreviewManager::GetSaveFilePath(const std::string& filename) {
    return Storage::DataFolder() / filename;
}

// The lists point to the file in the data folder, not to the gallery's copy, so a failure here is
// only logged and the save carries on.
void PhotoPreviewManager::SaveToGallery(const std::filesystem::path& filePath) {
    try {
        platform::Gallery::Add(filePath, kAlbum);
    } catch (const std::exception& failure) {
        Log::Warning("[Glintface] Could not add to gallery: {}", failure.what());
    }
}

void PhotoPreviewManager::SharePhoto() {
    if (!capturedPhoto) return ShowErrorFeedback("No photo to share!");
    StartRoutine(SharePhotoRoutine());
}

Routine PhotoPreviewManager::SharePhotoRoutine() {
    SetUsable(shareButton, false);
    try {
        // Written to the cache folder under its own name, and `currentPhotoPath` is left alone:
        // sharing does not count as saving.
        const std::filesystem::path path = Storage::CacheFolder() / Stamped("Glintface_Share");
        WriteWholeFile(path, capturedPhoto->ToBitmap().EncodeOpaquePng());
        ShareOnDesktop(path);
    } catch (const std::exception& failure) {
        Log::Error("[Glintface] Error sharing photo: {}", failure.what());
        ShowErrorFeedback("Failed to share photo!");
    }
    // Reached after success and after a caught failure alike, so the button comes back in both
    // cases.
    SetUsable(shareButton, true);
    // Nothing is left to do after this wait; a co_await in the body is what makes the function a
    // coroutine that can return a Routine.
    co_await NextFrame{};
}

// Catches its own exceptions, so the handler in SharePhotoRoutine, which covers encoding and
// writing, does not report the same failure a second time.
void PhotoPreviewManager::ShareOnDesktop(const std::filesystem::path& filePath) {
    try {
        const std::filesystem::path copy = platform::Gallery::Add(filePath, kAlbum);
        Trace::Record("share", filePath.filename().string(),
                      {{"file", filePath.string()}, {"gallery", copy.string()}});
        ShowShareFeedback();
    } catch (const std::exception& failure) {
        Log::Error("[Glintface] Share error: {}", failure.what());
        ShowErrorFeedback("Failed to open share menu!");
    }
}

void PhotoPreviewManager::ShowShareFeedback() {
    Log::Info("[Glintface] Opening share menu...");
}

void PhotoPreviewManager::ToggleFavourite() {
    // The routine started below takes the button out of use until the next frame; a press that
    // arrives in that time ends here.
    if (!favouriteButton->interactable) return;
    StartRoutine(EnableButtonNextFrame());
    // For a photo opened from a list the heart does not toggle: it takes the path out of the
    // favourites, and the preview closes by itself a moment later. Without a path, or from another
    // source, it flips.
    if (navigationSource == NavigationSource::Gallery && !currentPhotoPath.empty()) {
        favouritesManager->RemoveFromFavourites(currentPhotoPath);
        isFavourite = false;
        StartRoutine(ReturnToGalleryAfterDelay(opened));
    } else {
        isFavourite = !isFavourite;
        // Only a photo whose file exists goes into or out of the list here. For an unsaved one the
        // flag alone changes, and SavePhotoRoutine acts on it later.
        if (!currentPhotoPath.empty() && std::filesystem::exists(currentPhotoPath)) {
            if (isFavourite) {
                favouritesManager->AddToFavourites(currentPhotoPath);
            } else {
                favouritesManager->RemoveFromFavourites(currentPhotoPath);
            }
        }
    }
    UpdateFavouriteIcon();
    ShowFavouriteFeedback();
}

Routine PhotoPreviewManager::EnableButtonNextFrame() {
    SetUsable(favouriteButton, false);
    co_await NextFrame{};
    SetUsable(favouriteButton, true);
}

Routine PhotoPreviewManager::ReturnToGalleryAfterDelay(std::uint64_t shown) {
    co_await Seconds{1.5f};
    // Two presses on the heart can leave two of these waiting with the same number. The first to
    // wake goes back, which raises `opened`, so the second finds a mismatch and does nothing.
    if (opened == shown) HandleBackButton();
}

void PhotoPreviewManager::ShowFavouriteFeedback() {
    confirmationUI->ShowFavouriteConfirmation(isFavourite);
    Log::Info("[Glintface] {}", isFavourite ? "Added to favourites!" : "Removed from favourites!");
}

// The message goes to the log only; the confirmation shown takes no text.
void PhotoPreviewManager::ShowErrorFeedback(std::string_view errorMessage) {
    if (confirmationUI) confirmationUI->ShowErrorConfirmation();
    Log::Error("[Glintface] {}", errorMessage);
}

// Goes to the main screen whatever the source was, and touches neither saved files nor the lists.
void PhotoPreviewManager::DiscardPhoto() {
    CleanupPreview();
    if (const Ref<PhotoUIManager> screens = PhotoUIManager::Instance()) screens->ShowMainCanvas();
}

void PhotoPreviewManager::HandleBackButton() {
    // Copied before CleanupPreview, which resets the source to MainMenu; read afterwards, it would
    // send every photo to the main screen.
    const NavigationSource source = navigationSource;
    Log::Info("[PhotoPreviewManager] HandleBackButton - Navigation source: {}", EnumName(source));
    CleanupPreview();
    const Ref<PhotoUIManager> screens = PhotoUIManager::Instance();
    switch (source) {
        case NavigationSource::Gallery:
            Log::Info("[PhotoPreviewManager] Returning to gallery");
            if (screens) screens->ShowGalleryCanvas();
            // The heart may have changed the favourites during the preview, so the gallery is
            // refreshed on return. The search includes inactive objects, so a hidden gallery is
            // found too.
            if (const Ref<FavouritesGallery> gallery = Scenes::Find<FavouritesGallery>(Inactive::Include))
                gallery->RefreshGallery();
            break;
        case NavigationSource::MainMenu:
            Log::Info("[PhotoPreviewManager] Returning to main menu");
            if (screens) screens->ShowMainCanvas();
            break;
        case NavigationSource::ARFilter: break;
    }
}

void PhotoPreviewManager::CleanupPreview() {
    // Raised on leaving as well as on opening, so a routine that is still waiting does not go back
    // a second time after the user already has.
    ++opened;
    previewImage->SetTexture(nullptr);
    capturedPhoto = nullptr;
    currentPhotoPath.clear();
    isFavourite = false;
    navigationSource = NavigationSource::MainMenu;
    // Photos opened from a list had switched saving off; the next one starts with it on.
    SetUsable(saveButton, true);
    UpdateFavouriteIcon();
}

// Accepts an unassigned button, so callers need not check.
void PhotoPreviewManager::SetUsable(const Ref<Button>& button, bool usable) {
    if (button) button->interactable = usable;
}

}  // namespace mibbo::ar::photos
