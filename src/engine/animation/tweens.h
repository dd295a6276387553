#pragma once

// The ready-made tweens; tween.h has the rules. A tween of a scene object's pose has that object as its
// target, and a tween of a component's value has that component.
//
//     Tweens::Move(duck, {0, 1, 0}, 0.5f).SetEase(Ease::OutBack);
//     Tweens::To(group, group->alpha, 0.f, 0.3f).OnComplete([this] { Close(); });
//     Tweens::To(image, image->color.a, 1.f, 1).SetLoops(kForever, LoopKind::Yoyo);
//     Tweens::FromTo(rect, from, to, 0.2f, [rect](Vec2 at) { rect->SetAnchoredPosition(at); });

#include <type_traits>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace mibbo::Tweens {

/// Not clamped, so that eases can overshoot.
template <class Value>
Value Between(const Value& from, const Value& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_same_v<Value, Color>) {
        return Color::FromVec4(glm::mix(from.ToVec4(), to.ToVec4(), progress));
    } else if constexpr (std::is_same_v<Value, Quat>) {
        return glm::normalize(glm::slerp(from, to, progress));
    } else {
        return glm::mix(from, to, progress);
    }
}

/// Of a float, vector, Color or Quat, through a getter and a setter.
template <class Get, class Set>
Tween To(Ref<const Referable> target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to,
         float seconds) {
    return Tween::Start(std::move(target), seconds, [=]() -> Tween::Setter {
        return [from = get(), set, to](float progress) { set(Between(from, to, progress)); };
    });
}

/// Of a field of `target`, or of part of one. `value` must live as long as `target` does.
template <class Value>
Tween To(Ref<const Referable> target, Value& value, std::type_identity_t<Value> to, float seconds) {
    return To(
        std::move(target), [&value] { return value; }, [&value](const Value& now) { value = now; }, to,
        seconds);
}

/// Hands each value on the way to `set`.
template <class Value, class Set>
Tween FromTo(Ref<const Referable> target, Value from, std::type_identity_t<Value> to, float seconds,
             Set set) {
    return To(std::move(target), [from] { return from; }, set, to, seconds);
}

enum class Axis { X, Y, Z };

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds);
Tween MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds);
/// These leave the other two axes to whoever else moves the object.
Tween Move(Ref<SceneObject> object, Axis axis, float to, float seconds);
Tween MoveLocal(Ref<SceneObject> object, Axis axis, float to, float seconds);

Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds);
Tween Scale(Ref<SceneObject> object, float to, float seconds);

/// The shortest way, to a rotation or to Euler angles.
Tween Rotate(Ref<SceneObject> object, Quat to, float seconds);
Tween Rotate(Ref<SceneObject> object, Vec3 toDegrees, float seconds);
Tween RotateLocal(Ref<SceneObject> object, Quat to, float seconds);
Tween RotateLocal(Ref<SceneObject> object, Vec3 toDegrees, float seconds);
/// About its own axes, by any angle, even several turns.
Tween Spin(Ref<SceneObject> object, Vec3 byDegrees, float seconds);

/// To a point in the world in hops of `height`, at an even pace.
Tween Jump(Ref<SceneObject> object, Vec3 to, float height, int hops, float seconds);

enum class PathKind { Straight, Smooth };
/// From where it is through points in the world. Equal progress covers equal distance.
Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds,
           PathKind kind = PathKind::Smooth);

/// What a punch or a shake disturbs. It is local, and ends as it began.
enum class Aspect { Position, Rotation, Scale };

/// Knocks it out by `amount`, then lets it swing back, at least once. `elasticity`, from 0 to 1, is how far
/// it swings to the other side.
Tween Punch(Ref<SceneObject> object, Aspect aspect, Vec3 amount, float seconds, int swingsPerSecond = 10,
            float elasticity = 1);

/// Jolts it to and fro by up to `strength` on each axis. Each jolt goes against the last, give or take
/// `randomDegrees`.
Tween Shake(Ref<SceneObject> object, Aspect aspect, Vec3 strength, float seconds, int joltsPerSecond = 10,
            float randomDegrees = 90, bool fadeOut = true);

}  // namespace mibbo::Tweens
