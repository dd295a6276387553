/*
 * Keeps the image on this object in step with the camera manager's picture. Each late update hides
 * the image while there is no picture; otherwise it sizes the image to cover its parent and sets
 * the field of view to match the part that stays visible.
 */
#include "engine/ar/ar_camera_background.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scenes.h"

namespace mibbo {

MIBBO_REGISTER(ArCameraBackground);

void ArCameraBackground::Describe(Fields<ArCameraBackground>& fields) {
    fields("cameraManager", &ArCameraBackground::cameraManager);
    fields("view", &ArCameraBackground::view);
}

// A 640 by 480 picture in a view of aspect 2 shows 640 / 2 = 320 of its height; with a focal
// length of 160 pixels that is 90 degrees.
float ArCameraBackground::FieldOfView(const CameraLens& lens, float viewAspect) {
    const float pictureAspect = float(lens.size.x) / float(lens.size.y);
    // A view narrower than the picture shows all of its height; a wider one crops the top and bottom.
    const float shownHeight =
        viewAspect <= pictureAspect ? float(lens.size.y) : float(lens.size.x) / viewAspect;
    return glm::degrees(2 * std::atan(shownHeight / 2 / lens.focalPixels));
}

void ArCameraBackground::OnEnable() {
    if (!cameraManager) cameraManager = Scenes::Find<ArCameraManager>();
    Object().GetOrAdd<Image>();
}

void ArCameraBackground::OnLateUpdate() {
    Image& image = Object().GetOrAdd<Image>();
    const std::shared_ptr<Texture>& picture = cameraManager ? cameraManager->Picture() : nullptr;
    if (!picture) {
        image.SetEnabled(false);
        return;
    }
    image.SetEnabled(true);
    if (image.GetTexture() != picture) image.SetTexture(picture);

    // Cover the canvas, keeping the picture's shape: the overflow lies off the view.
    UiRect& rect = image.GetRect();
    const Vec2 room = rect.ParentSize();
    const Vec2 size{float(picture->Width()), float(picture->Height())};
    // The larger ratio leaves no gap: in a room of 1280 by 720, a 640 by 480 picture doubles to
    // 1280 by 960.
    const float scale = std::max(room.x / size.x, room.y / size.y);
    rect.SetAnchor(Anchor::At({0.5f, 0.5f}));
    rect.SetAnchoredPosition({0, 0});
    rect.SetSize(size * scale);
    Object().SetLocalScale({cameraManager->IsMirrored() ? -1.f : 1.f, 1, 1});

    Ref<Camera> camera = view ? view : Camera::Main();
    // A room without height has no aspect to compute.
    if (camera && room.y > 0) camera->fieldOfView = FieldOfView(cameraManager->Lens(), room.x / room.y);
}

}  // namespace mibbo
