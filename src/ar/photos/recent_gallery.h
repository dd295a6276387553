#pragma once

// The strip of recent photos under the try-on, rebuilt each time it shows, one thumbnail a frame. A photo
// whose file has gone is skipped, and stays in the list.

#include <vector>

#include "ar/photos/photo_lists.h"
#include "ar/photos/photo_preview_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"

namespace mibbo::ar::photos {

class RecentGallery final : public Component {
public:
    static void Describe(Fields<RecentGallery>& fields);

    Routine LoadGalleryItems();
    void RefreshGallery() { StartRoutine(LoadGalleryItems()); }
    Routine CreateGalleryItem(std::string imagePath, int position);
    void ClearGalleryItems();
    void ShowEmptyState(bool show);

    Ref<ScrollView> scrollRect;
    Ref<SceneObject> galleryContent;
    Asset<Template> galleryItemTemplate;
    Ref<UiGroup> EmptyState;
    std::vector<Ref<SceneObject>> galleryItems;
    Ref<RecentManager> recentManager;
    Ref<PhotoPreviewManager> photoManager;

protected:
    void OnEnable() override;

private:
    void OnCreate() override;
};

/// Shows or hides a list's empty picture and its scroll view.
void ShowListEmptyState(bool show, const Ref<UiGroup>& emptyState, const Ref<ScrollView>& list);

}  // namespace mibbo::ar::photos
