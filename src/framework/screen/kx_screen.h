#pragma once

// Helpers for flat games seen through the main camera, which must exist.

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

namespace mibbo::framework::Kx {

namespace KxPos {

/// The z of `screenPoint` is the distance from the camera.
Vec3 WorldPos(Vec3 screenPoint);
Vec3 mouseWorldPos();

}  // namespace KxPos

namespace KxSCreen {

/// The screen's top right corner in the world.
Vec2 world_size();
float world_width();
float world_height();

}  // namespace KxSCreen

/// This player runs on the desktop, whichever class of device it stands in for.
namespace KxMobile {

constexpr bool IsAndroid() {
    return false;
}
constexpr bool IsIOS() {
    return false;
}
constexpr bool IsMobile() {
    return IsAndroid() || IsIOS();
}

}  // namespace KxMobile

/// Moves of one object add up.
namespace KxTween {

Tween MvByX(const Ref<SceneObject>& t, float x, float dur);
Tween MvByY(const Ref<SceneObject>& t, float y, float dur);

}  // namespace KxTween

}  // namespace mibbo::framework::Kx
