/*
 * Fills a strip of thumbnails from the recents list. Enabling the component starts
 * LoadGalleryItems, which destroys the old thumbnails, reads the paths and, for those whose file
 * exists, makes an item from the template and waits for its picture. galleryItems holds what was
 * made, so that the next load can clear it. ShowListEmptyState swaps the list for its empty
 * picture, and works on whatever group and scroll view it is given.
 */
#include "ar/photos/recent_gallery.h"

#include "ar/photos/gallery_item.h"
#include "engine/core/waits.h"
#include "engine/scene/scenes.h"

namespace mibbo::ar::photos {

MIBBO_REGISTER(RecentGallery);

void ShowListEmptyState(bool show, const Ref<UiGroup>& emptyState, const Ref<ScrollView>& list) {
    if (emptyState) {
        // The empty picture is made transparent but its object stays active, so its touch flags
        // have to follow the alpha, or it would go on taking touches while unseen.
        emptyState->alpha = show ? 1.f : 0.f;
        emptyState->interactable = show;
        emptyState->blocksTouches = show;
    } else {
        Log::Warning("The list has no empty state");
    }
    if (list) {
        // The scroll view is switched the opposite way, so one of the two shows at a time.
        list->Object().SetActive(!show);
    } else {
        Log::Warning("The list has no scroll view");
    }
}

void RecentGallery::Describe(Fields<RecentGallery>& fields) {
    fields("scrollRect", &RecentGallery::scrollRect);
    fields("galleryContent", &RecentGallery::galleryContent);
    fields("galleryItemTemplate", &RecentGallery::galleryItemTemplate);
    fields("EmptyState", &RecentGallery::EmptyState);
}

void RecentGallery::OnCreate() {
    recentManager = Scenes::Find<RecentManager>(Inactive::Include);
    photoManager = Scenes::Find<PhotoPreviewManager>(Inactive::Include);
    Log::Info("[RecentGallery] recents: {}, preview: {}, content: {}, template: {}", bool(recentManager),
              bool(photoManager), bool(galleryContent), bool(galleryItemTemplate));
}

void RecentGallery::OnEnable() {
    Log::Info("[RecentGallery] Refreshing");
    StartRoutine(LoadGalleryItems());
}

Routine RecentGallery::LoadGalleryItems() {
    Log::Info("LoadGalleryItems started");
    ClearGalleryItems();
    if (!recentManager) {
        Log::Error("RecentManager is null!");
        ShowEmptyState(true);
        co_return;
    }
    // A copy of the list, so that a photo saved or removed during the waits below does not disturb
    // the loop.
    const std::vector<std::string> recents = recentManager->GetRecents();
    Log::Info("Found {} recent items", recents.size());
    if (recents.empty()) {
        Log::Info("No recent items found, showing empty state");
        ShowEmptyState(true);
        co_return;
    }
    ShowEmptyState(false);
    for (int i = 0; i < static_cast<int>(recents.size()); ++i) {
        Log::Info("Processing recent item {}: {}", i, recents[i]);
        if (std::filesystem::exists(recents[i])) {
            co_await StartRoutine(CreateGalleryItem(recents[i], i));
        } else {
            Log::Warning("Missing recent photo: {}", recents[i]);
        }
        // The wait also follows a missing file, so a long run of them is spread over frames too.
        co_await EndOfFrame();
    }
    Log::Info("Gallery loading complete. Created {} items", galleryItems.size());
}

// The path is taken by value because the routine outlives the call that starts it. The position is
// the index in the recents, not in galleryItems: if the second of three files is missing, the
// items get 0 and 2.
Routine RecentGallery::CreateGalleryItem(std::string imagePath, int position) {
    if (!galleryItemTemplate) {
        Log::Error("[RecentGallery] No galleryItemTemplate");
        co_return;
    }
    if (!galleryContent) {
        Log::Error("GalleryContent is null!");
        co_return;
    }
    SceneObject& made = galleryItemTemplate->Instantiate(galleryContent.Get());
    const Ref<GalleryItem> item = made.Get<GalleryItem>();
    if (!item) {
        Log::Error("[RecentGallery] The thumbnail has no GalleryItem");
        // This object has not been put in galleryItems, so ClearGalleryItems would not find it
        // later.
        made.Destroy();
        co_return;
    }
    co_await item->StartRoutine(item->LoadImage(imagePath, position, nullptr));
    galleryItems.push_back(&made);
    Log::Info("Gallery item {} loaded successfully", position);
}

void RecentGallery::ClearGalleryItems() {
    Log::Info("Clearing {} gallery items", galleryItems.size());
    for (const Ref<SceneObject>& item : galleryItems) {
        if (item) item->Destroy();
    }
    galleryItems.clear();
}

void RecentGallery::ShowEmptyState(bool show) {
    Log::Info("ShowEmptyState: {}", show);
    ShowListEmptyState(show, EmptyState, scrollRect);
}

}  // namespace mibbo::ar::photos
