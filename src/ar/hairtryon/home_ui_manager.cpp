/*
 * Switches between two canvases, and shows or hides the hair in the scene along with them. The
 * first instance registers itself and opens on the main canvas.
 */
#include "ar/hairtryon/home_ui_manager.h"

#include "ar/hairtryon/hair_attachment.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(HomeUIManager);

void HomeUIManager::Describe(Fields<HomeUIManager>& fields) {
    fields("mainCanvas", &HomeUIManager::mainCanvas);
    fields("HomeCanvas", &HomeUIManager::HomeCanvas);
    fields.Call("ShowMainCanvas", &HomeUIManager::ShowMainCanvas);
    fields.Call("ShowHomeCanvas", &HomeUIManager::ShowHomeCanvas);
}

void HomeUIManager::OnCreate() {
    // A later instance removes its own object and returns before it touches canvases or hair.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    ShowMainCanvas();
}

void HomeUIManager::OnDestroy() {
    // A rejected duplicate comes through here too, and must not clear the reference to the one in
    // use.
    if (instance == this) instance = nullptr;
}

void HomeUIManager::ShowMainCanvas() {
    SetCanvasState(mainCanvas, true);
    SetCanvasState(HomeCanvas, false);
    HairAttachment::ShowAllHair();
}

void HomeUIManager::ShowHomeCanvas() {
    SetCanvasState(mainCanvas, false);
    SetCanvasState(HomeCanvas, true);
    HairAttachment::HideAllHair();
}

void HomeUIManager::SetCanvasState(const Ref<SceneObject>& canvas, bool active) {
    if (canvas) canvas->SetActive(active);
}

}  // namespace mibbo::ar::hairtryon
