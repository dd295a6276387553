#pragma once

// Takes the photo and keeps it: the shutter copies the screen at the end of the frame, without the strip of
// controls at its foot, hands it to the photo cache and shows it; save writes it to the data folder and puts
// a copy in the pictures folder's album.

#include <functional>

#include "ar/camera/camera_photo_parts.h"
#include "engine/core/routine.h"

namespace mibbo::ar::camera {

class CameraPhotoController final : public Component {
public:
    static void Describe(Fields<CameraPhotoController>& fields);

    static constexpr char kAlbum[] = "mibbo town";
    /// The rows at the screen's foot that a photo leaves out, as a share of its height.
    static constexpr double kBottomStripShare = 0.165625;

    void OnTakePhotoButtonPressed() { StartRoutine(CapturePhotoRoutine()); }
    Routine CapturePhotoRoutine();
    /// `complete` hears true only when the save stopped for want of permission to write pictures.
    void SavePhoto(std::function<void(bool)> complete = {});
    static std::filesystem::path GetSaveFilePath(const std::string& filename);
    /// Only some phones need asking; no desktop does.
    static bool IsStoragePermissionRequired() { return false; }

    /// The screen's rectangle that a photo keeps, from the top left: all but the foot's strip.
    static Rect CropFor(IVec2 screen);

    const std::shared_ptr<Texture>& CapturedPhoto() const { return m_capturedPhoto; }
    bool IsSaving() const { return isSaving; }
    /// The file of the last save, or empty.
    const std::filesystem::path& LastSaved() const { return lastSaved; }

    Ref<CameraPreviewController> m_cameraPreviewController;

private:
    std::shared_ptr<Texture> m_capturedPhoto;
    bool isSaving = false;
    std::filesystem::path lastSaved;
};

}  // namespace mibbo::ar::camera
