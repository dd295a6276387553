/*
 * Copies the newest camera image into a texture on each update that brings one, hands the image to
 * the face tracker and then signals the frame. The session supplies both camera and tracker. The
 * last serial and the chosen size go along with each request to the camera.
 */
#include "engine/ar/ar_camera_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/scene/scenes.h"

namespace mibbo {

MIBBO_REGISTER(ArCameraManager);

void ArCameraManager::Describe(Fields<ArCameraManager>& fields) {
    fields("session", &ArCameraManager::session);
    fields("requestedFacingDirection", &ArCameraManager::requestedFacingDirection);
}

std::vector<CameraConfiguration> ArCameraManager::GetConfigurations() const {
    // Faces narrower than about 50 pixels are missed, so nothing smaller than 640 across is offered.
    IVec2 shape{4, 3};
    if (session && session->Camera()) {
        const IVec2 native = session->Camera()->NativeSize();
        if (native.x > 0 && native.y > 0) shape = native;
    }
    std::vector<CameraConfiguration> offered;
    for (const int width : {640, 960, 1280}) {
        // A native size of 1920 by 1080 offers 640 by 360, 960 by 540 and 1280 by 720.
        offered.push_back({{width, std::max(1, int(std::lround(double(width) * shape.y / shape.x)))}});
    }
    return offered;
}

void ArCameraManager::SetConfiguration(const CameraConfiguration& wanted) {
    const std::vector<CameraConfiguration> offered = GetConfigurations();
    if (std::ranges::find(offered, wanted) == offered.end()) {
        throw std::invalid_argument(
            fmt::format("the camera offers no {}x{} pictures", wanted.size.x, wanted.size.y));
    }
    configuration = wanted;
}

void ArCameraManager::OnEnable() {
    if (!session) session = Scenes::Find<ArSession>();
}

void ArCameraManager::OnUpdate() {
    CameraSource* camera = session ? session->Camera() : nullptr;
    if (camera != lastCamera) {
        // A new session counts its pictures from the start, and may take them in another shape.
        lastCamera = camera;
        lastSerial = 0;
        // This also replaces a configuration set before the camera appeared, since the sizes on
        // offer depend on its shape.
        if (camera) configuration = GetConfigurations().front();
    }
    if (!camera) return;
    std::optional<CameraImage> image = camera->Newest(lastSerial, configuration.size, Time::Now());
    if (!image) return;
    lastSerial = image->serial;
    const Bitmap& pixels = image->pixels;
    // A new texture is made only when the size changes; whoever holds the old one must then fetch
    // it again.
    if (!picture || picture->Width() != pixels.width || picture->Height() != pixels.height) {
        picture = Texture::Create(pixels.width, pixels.height, TextureFormat::Opaque);
    }
    std::span<std::uint8_t> into = picture->EditPixels();
    std::memcpy(into.data(), pixels.pixels.data(),
                std::min(into.size(), pixels.pixels.size() * sizeof(Pixel)));
    // The image is moved away here and `pixels` refers into it, so the copy into the texture has
    // to come first.
    if (FaceTracker* tracker = session->Tracker()) tracker->Submit(std::move(*image));
    frameReceived.Emit();
}

}  // namespace mibbo
