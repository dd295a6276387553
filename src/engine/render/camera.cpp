/*
 * Turns a camera's pose and lens settings into view matrices, rays and conversions between world,
 * viewport and screen points. Conversions go through the viewport: HalfExtentAt links it to the
 * world, and PixelRect links it to pixels. Enabled cameras register in one list, which Main and
 * All search.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"

namespace mibbo {
namespace {
// Holds plain pointers, valid because OnDisable takes out what OnEnable put in. Its order is that
// of enabling, which decides which camera Main finds first.
std::vector<Camera*> enabledCameras;
}

MIBBO_REGISTER(Camera);

void Camera::Describe(Fields<Camera>& fields) {
    fields("orthographic", &Camera::orthographic);
    fields("fieldOfView", &Camera::fieldOfView);
    fields("orthographicSize", &Camera::orthographicSize);
    fields("nearClip", &Camera::nearClip);
    fields("farClip", &Camera::farClip);
    fields("depth", &Camera::depth);
    fields("cullingMask", &Camera::cullingMask);
    fields("clear", &Camera::clear);
    fields("background", &Camera::background);
    fields("viewport", &Camera::viewport);
    fields("targetSize", &Camera::targetSize);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : enabledCameras) {
        if (camera->Object().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = enabledCameras;
    // Sorts a copy, so the shared list keeps its order. Cameras of equal depth stay in the order
    // they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Rect Camera::PixelRect() const {
    // Target() must run before `target` is read, as it may be what creates the texture.
    const Vec2 size = Target() ? Vec2(target->Width(), target->Height()) : Vec2{Screen::Size()};
    return Rect::FromCorners(viewport.Min() * size, viewport.Max() * size);
}

float Camera::Aspect() const {
    const Rect area = PixelRect();
    return area.IsEmpty() ? 1 : area.width / area.height;
}

View Camera::CurrentView() const {
    const Quat rotation = Object().Rotation();
    const Vec3 position = Object().Position();
    // The projection takes its edges on the near plane, so the extent is measured there.
    const Vec2 half = HalfExtentAt(nearClip);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return {.camera = this,
            .worldToClip = projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position),
            .position = position,
            .right = rotation * kRight,
            .up = rotation * kUp,
            .forward = rotation * kForward,
            .orthographic = orthographic,
            .hasDepth = true};
}

std::optional<Color> Camera::ClearColor() const {
    if (clear == Clear::Depth) return std::nullopt;
    // On the screen the background is made opaque; a target keeps its alpha, so it can have
    // see-through parts.
    return Target() ? background : background.WithAlpha(1);
}

// With a 90 degree field of view and aspect 1, a point 1 to the right and 2 ahead has half extent
// 2 and lands at x = 0.75. Behind a perspective camera the extents turn negative and mirror x and
// y, so callers must check that z is positive.
Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::inverse(Object().Rotation()) * (point - Object().Position());
    const Vec2 half = HalfExtentAt(local.z);
    // A point level with a perspective camera has no extent to divide by, and is put in the
    // middle.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2{local} / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 local{(Vec2{point} * 2.f - 1.f) * HalfExtentAt(point.z), point.z};
    return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inViewport = WorldToViewport(point);
    return {ViewportToScreen(inViewport), inViewport.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld({ScreenToViewport(point), point.z});
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    const Rect area = PixelRect();
    return area.IsEmpty() ? Vec2{0} : (point - area.Min()) / area.Size();
}

Vec2 Camera::ViewportToScreen(Vec2 point) const {
    const Rect area = PixelRect();
    return area.Min() + point * area.Size();
}

Ray Camera::ViewportToRay(Vec2 point) const {
    // The extent at distance 1 gives the sideways slope for z = 1. Orthographic rays are all
    // parallel, and differ only in where they start.
    const Vec3 direction = orthographic ? kForward : Vec3{(point * 2.f - 1.f) * HalfExtentAt(1), 1};
    return {ViewportToWorld({point, nearClip}), Object().Rotation() * glm::normalize(direction)};
}

Ray Camera::ScreenToRay(Vec2 point) const {
    return ViewportToRay(ScreenToViewport(point));
}

// Makes the texture on first use, which is why `target` is mutable. Sizes are cut to whole pixels,
// so anything below 1 in either direction makes none.
const std::shared_ptr<Texture>& Camera::Target() const {
    const IVec2 size{targetSize};
    if (!target && size.x > 0 && size.y > 0) {
        target = Texture::Create(size.x, size.y, TextureFormat::Target);
    }
    return target;
}

void Camera::SetTarget(std::shared_ptr<Texture> texture) {
    if (texture && texture->Format() != TextureFormat::Target) {
        throw std::invalid_argument("a camera can draw only into a target texture");
    }
    // Without this, setting null would not return the camera to the screen: Target() would make a
    // new texture from the old size.
    targetSize = Vec2{0};
    target = std::move(texture);
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

// Grows linearly with distance in perspective and is constant when orthographic. DrawList::Reset
// relies on this, working out every depth from the values at 0 and 1.
Vec2 Camera::HalfExtentAt(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

}  // namespace mibbo
