/*
 * Turns screen points into world positions through the main camera, and makes tweens that shift an
 * object along one axis.
 */
#include "framework/screen/kx_screen.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace mibbo::framework::Kx {
namespace {

Tween MoveBy(const Ref<SceneObject>& object, Vec3 offset, float seconds) {
    return Tween::Start(object, seconds, [=]() -> Tween::Setter {
        // Each step adds just the progress made since the last one: going from 0.25 to 0.4 moves
        // the object by 0.15 of the offset. Position changes made by others in between are
        // therefore kept.
        return [=, done = 0.f](float progress) mutable {
            object->SetPosition(object->Position() + offset * (progress - std::exchange(done, progress)));
        };
    });
}

}  // namespace

Vec3 KxPos::WorldPos(Vec3 screenPoint) {
    return Camera::Main()->ScreenToWorld(screenPoint);
}

Vec3 KxPos::mouseWorldPos() {
    return WorldPos({Input::PointerPosition(), 0});
}

Vec2 KxSCreen::world_size() {
    return Vec2(KxPos::WorldPos({Screen::Size(), 0}));
}

float KxSCreen::world_width() {
    return world_size().x;
}

float KxSCreen::world_height() {
    return world_size().y;
}

Tween KxTween::MvByX(const Ref<SceneObject>& t, float x, float dur) {
    return MoveBy(t, {x, 0, 0}, dur);
}

Tween KxTween::MvByY(const Ref<SceneObject>& t, float y, float dur) {
    return MoveBy(t, {0, y, 0}, dur);
}

}  // namespace mibbo::framework::Kx
