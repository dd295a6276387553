/*
 * Picks a logo by language and shows or hides it, and puts a captured photo on a canvas. The two
 * components share nothing; each switches its own image or canvas on and off.
 */
#include "ar/camera/camera_photo_parts.h"

#include "framework/language/language_manager.h"

namespace mibbo::ar::camera {

MIBBO_REGISTER(CameraWatermark);
MIBBO_REGISTER(CameraPreviewController);

void CameraWatermark::Describe(Fields<CameraWatermark>& fields) {
    fields("m_logoSprites", &CameraWatermark::m_logoSprites);
    fields("m_logoImage", &CameraWatermark::m_logoImage).Required();
}

void CameraWatermark::OnStart() {
    const std::string code =
        framework::VelmoraLanguageManager::GetLanguageCode(framework::SystemLanguage::Unknown);
    const std::size_t index = code == "ja" ? 1 : code == "ko" ? 2 : 0;
    // With fewer logos than the index needs, the image keeps the picture it had: Korean asks for
    // index 2, which a list of two lacks.
    if (index < m_logoSprites.size()) m_logoImage->picture = m_logoSprites[index];
}

void CameraWatermark::Show() {
    m_logoImage->SetEnabled(true);
}

void CameraWatermark::Hide() {
    m_logoImage->SetEnabled(false);
}

void CameraPreviewController::Describe(Fields<CameraPreviewController>& fields) {
    fields("m_previewCanvas", &CameraPreviewController::m_previewCanvas).Required();
    fields("m_previewImage", &CameraPreviewController::m_previewImage).Required();
}

void CameraPreviewController::ShowPreview(std::shared_ptr<Texture> photo, std::function<void()> callback) {
    m_capturedPhoto = std::move(photo);
    m_previewImage->SetTexture(m_capturedPhoto);
    m_previewImage->color = kWhite;
    m_previewCanvas->SetActive(true);
    if (callback) callback();
}

// The photo stays in m_capturedPhoto after this, so CapturedPhoto still returns it.
void CameraPreviewController::HidePreview() {
    m_previewCanvas->SetActive(false);
}

}  // namespace mibbo::ar::camera
