#pragma once

// The favourite photos, as a screen of their own: a tap opens one in the preview, and a parent can clear
// them all after saying yes. A favourite whose file has gone leaves the list the next time it is shown.

#include <vector>

#include "ar/photos/photo_lists.h"
#include "ar/photos/photo_preview_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"

namespace mibbo::ar::photos {

class FavouritesGallery final : public Component {
public:
    static void Describe(Fields<FavouritesGallery>& fields);

    void OpenGallery();
    void CloseGallery();
    Routine LoadGalleryItems();
    void RefreshGallery() { StartRoutine(LoadGalleryItems()); }
    Routine CreateGalleryItem(std::string imagePath, int position);
    void OnGalleryItemClicked(const std::string& imagePath);
    Routine LoadPhotoForPreview(std::string imagePath);
    void ShowClearConfirmation();
    void HideClearConfirmation();
    void ClearAllFavourites();
    void ClearGalleryItems();
    void ShowEmptyState(bool show);

    Ref<SceneObject> favouritesCanvas;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> galleryContent;
    Asset<Template> galleryItemTemplate;
    Ref<UiGroup> EmptyState;
    Ref<Button> backButton;
    Ref<Button> clearAllButton;
    Ref<Button> confirmClearButton;
    Ref<Button> cancelClearButton;
    Ref<SceneObject> galleryTitle;
    Ref<SceneObject> confirmationDialog;
    Ref<Text> confirmationText;
    std::vector<Ref<SceneObject>> galleryItems;
    Ref<FavouritesManager> favouritesManager;
    Ref<PhotoPreviewManager> photoManager;

private:
    void OnCreate() override;
};

}  // namespace mibbo::ar::photos
