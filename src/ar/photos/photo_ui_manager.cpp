/*
 * Switches between the photo screens by setting the active state of three canvases together, so
 * that showing one hides the other two. The first manager created becomes the shared instance and
 * opens on the main canvas.
 */
#include "ar/photos/photo_ui_manager.h"

namespace mibbo::ar::photos {

MIBBO_REGISTER(PhotoUIManager);

void PhotoUIManager::Describe(Fields<PhotoUIManager>& fields) {
    fields("mainCanvas", &PhotoUIManager::mainCanvas);
    fields("previewCanvas", &PhotoUIManager::previewCanvas);
    fields("favouritesCanvas", &PhotoUIManager::favouritesCanvas);
    fields.Call("ShowMainCanvas", &PhotoUIManager::ShowMainCanvas);
    fields.Call("ShowPreviewCanvas", &PhotoUIManager::ShowPreviewCanvas);
    fields.Call("ShowGalleryCanvas", &PhotoUIManager::ShowGalleryCanvas);
}

void PhotoUIManager::OnCreate() {
    // A second manager removes its own object and returns before it touches the canvases, so the
    // screen that is showing stays.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    ShowMainCanvas();
}

void PhotoUIManager::Show(bool main, bool preview, bool favourites) {
    SetCanvasState(mainCanvas, main);
    SetCanvasState(previewCanvas, preview);
    SetCanvasState(favouritesCanvas, favourites);
}

void PhotoUIManager::SetCanvasState(const Ref<SceneObject>& canvas, bool active) {
    // A canvas that is not assigned is passed over, and the others still switch.
    if (canvas) canvas->SetActive(active);
}

}  // namespace mibbo::ar::photos
