/*
 * Rebuilds the list of favourites from the manager each time it is opened or refreshed, creating
 * one item after another over several frames. Each item reports its tap back here with its path,
 * and the photo is then read again for the preview. Clearing everything goes through a
 * confirmation dialog and ends in the same rebuild, so LoadGalleryItems is the one place that
 * decides between the list and the empty state.
 */
#include "ar/photos/favourites_gallery.h"

#include "ar/photos/gallery_item.h"
#include "ar/photos/photo_ui_manager.h"
#include "ar/photos/recent_gallery.h"
#include "engine/core/waits.h"
#include "engine/scene/scenes.h"

namespace mibbo::ar::photos {

MIBBO_REGISTER(FavouritesGallery);

void FavouritesGallery::Describe(Fields<FavouritesGallery>& fields) {
    fields("favouritesCanvas", &FavouritesGallery::favouritesCanvas);
    fields("scrollRect", &FavouritesGallery::scrollRect);
    // This and the template below are used without a test when items are made; the other described
    // fields are tested or may be empty.
    fields("galleryContent", &FavouritesGallery::galleryContent).Required();
    fields("galleryItemTemplate", &FavouritesGallery::galleryItemTemplate).Required();
    fields("EmptyState", &FavouritesGallery::EmptyState);
    fields("backButton", &FavouritesGallery::backButton);
    fields("clearAllButton", &FavouritesGallery::clearAllButton);
    fields("confirmClearButton", &FavouritesGallery::confirmClearButton);
    fields("cancelClearButton", &FavouritesGallery::cancelClearButton);
    fields("galleryTitle", &FavouritesGallery::galleryTitle);
    fields("confirmationDialog", &FavouritesGallery::confirmationDialog);
    fields("confirmationText", &FavouritesGallery::confirmationText);
    fields.Call("OpenGallery", &FavouritesGallery::OpenGallery);
}

void FavouritesGallery::OnCreate() {
    // Both managers are looked up even on inactive objects, since they may sit on a screen that is
    // switched off at this point.
    favouritesManager = Scenes::Find<FavouritesManager>(Inactive::Include);
    photoManager = Scenes::Find<PhotoPreviewManager>(Inactive::Include);
    if (galleryTitle) galleryTitle->SetActive(true);
    if (confirmationDialog) confirmationDialog->SetActive(false);
    if (backButton) backButton->onClick.Connect(this, &FavouritesGallery::CloseGallery);
    if (clearAllButton) clearAllButton->onClick.Connect(this, &FavouritesGallery::ShowClearConfirmation);
    if (confirmClearButton) confirmClearButton->onClick.Connect(this, &FavouritesGallery::ClearAllFavourites);
    if (cancelClearButton)
        cancelClearButton->onClick.Connect(this, &FavouritesGallery::HideClearConfirmation);
}

void FavouritesGallery::OpenGallery() {
    if (const Ref<PhotoUIManager> screens = PhotoUIManager::Instance()) screens->ShowGalleryCanvas();
    Log::Info("Starting load gallery items");
    StartRoutine(LoadGalleryItems());
}

// Only switches the screen. The items stay in place until the next load clears them.
void FavouritesGallery::CloseGallery() {
    if (const Ref<PhotoUIManager> screens = PhotoUIManager::Instance()) screens->ShowMainCanvas();
}

Routine FavouritesGallery::LoadGalleryItems() {
    Log::Info("LoadGalleryItems started");
    // Old items go first, otherwise a second opening would list each photo twice.
    ClearGalleryItems();
    Log::Info("ClearGalleryItems completed");
    // A local copy, so removing a missing favourite inside the loop does not disturb the walk over
    // the list.
    const std::vector<std::string> favourites =
        favouritesManager ? favouritesManager->GetFavourites() : std::vector<std::string>{};
    Log::Info("Found {} favourites", favourites.size());
    if (favourites.empty()) {
        Log::Info("No favourites found, showing empty state");
        ShowEmptyState(true);
        co_return;
    }
    Log::Info("Favourites found, hiding empty state");
    ShowEmptyState(false);
    // The position counts missing files too: if the second of three is gone, the items made get
    // positions 0 and 2.
    for (int i = 0; i < static_cast<int>(favourites.size()); ++i) {
        if (std::filesystem::exists(favourites[i])) {
            co_await StartRoutine(CreateGalleryItem(favourites[i], i));
        } else {
            // The manager needs no test here, because without one the list is empty and the
            // routine has already ended.
            favouritesManager->RemoveFromFavourites(favourites[i]);
        }
        // Leaves a frame between entries, so that a long list is not read and decoded in one go.
        co_await EndOfFrame();
    }
}

// The path is taken by value because the routine outlives the call that starts it, and a reference
// could dangle across a wait.
Routine FavouritesGallery::CreateGalleryItem(std::string imagePath, int position) {
    SceneObject& made = galleryItemTemplate->Instantiate(galleryContent.Get());
    const Ref<GalleryItem> item = made.Get<GalleryItem>();
    if (!item) co_return;
    // Waits for the item to finish, so photos load one at a time and in list order.
    co_await item->StartRoutine(item->LoadImage(imagePath, position, this));
    galleryItems.push_back(&made);
}

void FavouritesGallery::OnGalleryItemClicked(const std::string& imagePath) {
    if (photoManager) StartRoutine(LoadPhotoForPreview(imagePath));
}

// Expects photoManager to be set, which OnGalleryItemClicked checks. The path is a copy because
// the failure branch rebuilds the list, which destroys the tapped item that held the original
// string.
Routine FavouritesGallery::LoadPhotoForPreview(std::string imagePath) {
    // Null covers a file that is gone and one that no longer decodes; either way the favourite is
    // dropped and the list rebuilt.
    if (const std::shared_ptr<Texture> photo = ReadPhoto(imagePath)) {
        Log::Info("Loading image");
        if (favouritesCanvas) favouritesCanvas->SetActive(false);
        photoManager->ShowPreviewFromFavourites(photo, imagePath);
    } else {
        Log::Warning("[FavouritesGallery] Image not found: {}", imagePath);
        favouritesManager->RemoveFromFavourites(imagePath);
        StartRoutine(LoadGalleryItems());
    }
    co_await NextFrame{};
}

void FavouritesGallery::ShowClearConfirmation() {
    if (!confirmationDialog) return;
    confirmationDialog->SetActive(true);
    if (confirmationText)
        confirmationText->text =
            "You are about to clear all of your favourite images. Are you sure you want to do this?";
}

void FavouritesGallery::HideClearConfirmation() {
    if (confirmationDialog) confirmationDialog->SetActive(false);
}

void FavouritesGallery::ClearAllFavourites() {
    favouritesManager->ClearAllFavourites();
    HideClearConfirmation();
    // The rebuild asks the manager again, and an empty answer brings up the empty state.
    StartRoutine(LoadGalleryItems());
}

void FavouritesGallery::ClearGalleryItems() {
    for (const Ref<SceneObject>& item : galleryItems) {
        if (item) item->Destroy();
    }
    galleryItems.clear();
}

void FavouritesGallery::ShowEmptyState(bool show) {
    ShowListEmptyState(show, EmptyState, scrollRect);
    // With nothing listed there is nothing to clear, so the button is disabled along with the
    // empty state.
    if (clearAllButton) clearAllButton->interactable = !show;
}

}  // namespace mibbo::ar::photos
