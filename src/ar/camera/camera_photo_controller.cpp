/*
 * Captures the screen into a texture and later writes that texture to a file; m_capturedPhoto
 * carries it from one step to the other. The capture is a routine that waits for the end of the
 * frame, so the photo is there only some time after the button, and SavePhoto reports a failure
 * when it finds none. isSaving turns away a second save while one runs.
 */
#include "ar/camera/camera_photo_controller.h"

#include <cmath>

#include "ar/photos/photo_capture_cache.h"
#include "engine/core/date_time.h"
#include "engine/core/waits.h"
#include "engine/render/frame_capture.h"
#include "engine/storage/storage.h"
#include "engine/text/terms.h"
#include "platform/device/gallery.h"
#include "platform/overlay/toasts.h"

namespace mibbo::ar::camera {

MIBBO_REGISTER(CameraPhotoController);

void CameraPhotoController::Describe(Fields<CameraPhotoController>& fields) {
    fields("m_cameraPreviewController", &CameraPhotoController::m_cameraPreviewController);
    fields.Call("OnTakePhotoButtonPressed", &CameraPhotoController::OnTakePhotoButtonPressed);
}

Rect CameraPhotoController::CropFor(IVec2 screen) {
    // Halves go to the even neighbour, as the rows of a strip are counted.
    const int strip = static_cast<int>(std::nearbyint(screen.y * kBottomStripShare));
    // 1280x720 has a strip of 119.25 rows, rounded to 119, so 601 rows are kept; a height of 160
    // has 26.5, which becomes 26.
    return {0, 0, float(screen.x), float(screen.y - strip)};
}

Routine CameraPhotoController::CapturePhotoRoutine() {
    // Cleared first, so that a save during the wait, or after a crop that came out empty, does not
    // store the previous photo.
    m_capturedPhoto = nullptr;
    co_await EndOfFrame();
    const Bitmap screen = FrameCapture::Take();
    const Rect crop = CropFor({screen.width, screen.height});
    const Bitmap kept = screen.Cropped(int(crop.x), int(crop.y), int(crop.width), int(crop.height));
    if (kept.width < 1 || kept.height < 1) co_return;
    m_capturedPhoto = Texture::FromBitmap(kept);
    photos::PhotoCaptureCache::SetLastCaptured(m_capturedPhoto);
    if (m_cameraPreviewController) m_cameraPreviewController->ShowPreview(m_capturedPhoto);
}

std::filesystem::path CameraPhotoController::GetSaveFilePath(const std::string& filename) {
    return Storage::DataFolder() / filename;
}

void CameraPhotoController::SavePhoto(std::function<void(bool)> complete) {
    // A call during a save is dropped: no toast, and `complete` is not called.
    if (isSaving) return;
    const auto finish = [&](std::string_view term) {
        platform::Toasts::Show(Terms::Translate(term));
        if (complete) complete(false);
    };
    if (!m_capturedPhoto) {
        Log::Error("[CameraPhotoController] No photo to save!");
        return finish("photo_saved_failed_msg");
    }
    isSaving = true;
    const std::string name = DateTime::Now().Format("yyyyMMdd_HHmmss");
    const std::filesystem::path path = GetSaveFilePath(std::string(kAlbum) + "_" + name + ".png");
    try {
        WriteWholeFile(path, m_capturedPhoto->ToBitmap().EncodeOpaquePng());
        Log::Info("[mibbo town] Photo saved to: {}", path.string());
    } catch (const std::exception& failure) {
        Log::Error("[mibbo town] Error saving photo: {}", failure.what());
        Log::Error("[CameraPhotoController] Failed to save photo!");
        // Cleared before finish, so that `complete` may start another save.
        isSaving = false;
        return finish("photo_saved_failed_msg");
    }
    // Set only after the write, so a failed save leaves the path of the last good one.
    lastSaved = path;
    // The file is the photo: a gallery that will not take its copy does not undo the save.
    try {
        platform::Gallery::Add(path, kAlbum);
    } catch (const std::exception& failure) {
        Log::Warning("[mibbo town] Could not add to gallery: {}", failure.what());
    }
    isSaving = false;
    finish("photo_saved_success_msg");
}

}  // namespace mibbo::ar::camera
