/*
 * Turns a button press into a routine that spans the end of a frame. The screens are hidden before
 * the wait and the picture is read after it, and that order keeps them out of the photo. The cache
 * and the preview then share the same texture.
 */
#include "ar/photos/photo_capture_controller.h"

#include "ar/photos/photo_capture_cache.h"
#include "ar/photos/photo_preview_manager.h"
#include "ar/photos/photo_ui_manager.h"
#include "engine/core/waits.h"
#include "engine/render/frame_capture.h"

namespace mibbo::ar::photos {

MIBBO_REGISTER(PhotoCaptureController);

void PhotoCaptureController::Describe(Fields<PhotoCaptureController>& fields) {
    fields("previewManager", &PhotoCaptureController::previewManager);
    fields.Call("OnTakePhotoButtonPressed", &PhotoCaptureController::OnTakePhotoButtonPressed);
}

void PhotoCaptureController::OnTakePhotoButtonPressed() {
    StartRoutine(CapturePhotoRoutine());
}

Routine PhotoCaptureController::CapturePhotoRoutine() {
    if (const Ref<PhotoUIManager> screens = PhotoUIManager::Instance()) screens->HideAllCanvases();
    co_await EndOfFrame();
    const std::shared_ptr<Texture> photo = Texture::FromBitmap(FrameCapture::Take());
    PhotoCaptureCache::SetLastCaptured(photo);
    // With no preview to open, the main screen is shown instead, or the screens hidden above would
    // stay hidden.
    if (previewManager) {
        previewManager->ShowPreview(photo);
    } else if (const Ref<PhotoUIManager> screens = PhotoUIManager::Instance()) {
        screens->ShowMainCanvas();
    }
}

}  // namespace mibbo::ar::photos
