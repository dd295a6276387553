#pragma once

// What the shutter shows: the logo laid over a photo, and the photo held up for the child to keep or not.

#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace mibbo::ar::camera {

/// The house's logo in a corner of each photo, in the device's language where there is one for it.
class CameraWatermark final : public Component {
public:
    static void Describe(Fields<CameraWatermark>& fields);

    void Show();
    void Hide();

    /// The default, Japanese and Korean logos.
    std::vector<Asset<Picture>> m_logoSprites;
    Ref<Image> m_logoImage;

private:
    void OnStart() override;
};

class CameraPreviewController final : public Component {
public:
    static void Describe(Fields<CameraPreviewController>& fields);

    void ShowPreview(std::shared_ptr<Texture> photo, std::function<void()> callback = {});
    void HidePreview();
    const std::shared_ptr<Texture>& CapturedPhoto() const { return m_capturedPhoto; }

    Ref<SceneObject> m_previewCanvas;
    Ref<Image> m_previewImage;

private:
    std::shared_ptr<Texture> m_capturedPhoto;
};

}  // namespace mibbo::ar::camera
