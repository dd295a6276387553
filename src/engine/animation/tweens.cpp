/*
 * Builds the ready-made tweens out of a function that reads the start and a setter that takes
 * progress. Plain moves, scales and turns hand a getter and a setter of the object to `To`;
 * punches and shakes both make a list of offsets for Swing; spins, jumps and paths compute the
 * pose from progress themselves. The starting pose is read when the tween begins, but the offsets
 * of a punch or shake are fixed at the call, so its loops repeat them.
 */
#include "engine/animation/tweens.h"

#include <algorithm>

#include "engine/core/random.h"

namespace mibbo::Tweens {
namespace {

template <class Value>
Tween ToPose(Ref<SceneObject> object, Value (SceneObject::*get)() const, void (SceneObject::*set)(Value),
             Value to, float seconds) {
    return To(object, [=] { return (*object.*get)(); }, [=](Value now) { (*object.*set)(now); }, to, seconds);
}

Tween ToAxis(Ref<SceneObject> object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3),
             Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    const auto setAxis = [=](float now) {
        // Read afresh each time: a vector kept from the start would undo what other tweens do to
        // the other axes.
        Vec3 position = (*object.*get)();
        position[index] = now;
        (*object.*set)(position);
    };
    return To(object, [=] { return (*object.*get)()[index]; }, setAxis, to, seconds);
}

/// Swings through `offsets` from the present pose, and back to it.
Tween Swing(Ref<SceneObject> object, Aspect aspect, std::vector<Vec3> offsets, float seconds) {
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const auto offsetAt = [offsets](float progress) {
        // Two offsets make four points and three legs, so progress 0.5 is position 1.5, the middle
        // of leg 1.
        const float position = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        // At progress 1 the position is the last point, where no leg starts, so the last leg is
        // used up to its end.
        const std::size_t index = std::min(static_cast<std::size_t>(position), offsets.size() - 2);
        const Ease ease = index == 0 ? Ease::OutSine : Ease::InOutSine;
        return Between(offsets[index], offsets[index + 1], Eased(ease, position - static_cast<float>(index)));
    };
    const auto begin = [=]() -> Tween::Setter {
        // Each value is the starting pose plus an offset, not the present pose plus one, so
        // nothing adds up over the frames.
        return [=, position = object->LocalPosition(), rotation = object->LocalRotation(),
                scale = object->LocalScale()](float progress) {
            switch (aspect) {
                case Aspect::Position: return object->SetLocalPosition(position + offsetAt(progress));
                case Aspect::Rotation:
                    return object->SetLocalRotation(rotation * FromEuler(offsetAt(progress)));
                case Aspect::Scale: return object->SetLocalScale(scale + offsetAt(progress));
            }
        };
    };
    return Tween::Start(object, seconds, begin).SetEase(Ease::Linear);
}

int CountIn(float seconds, int perSecond, int least) {
    return std::max(static_cast<int>(seconds * static_cast<float>(perSecond)), least);
}

/// Many short straight pieces along a Catmull-Rom curve through the points.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    constexpr int kPieces = 16;
    // Three points give 33: 16 for each of the two stretches, and the last point. There must be at
    // least one point to begin with.
    const int last = static_cast<int>(points.size()) - 1;
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Vec3> line;
    for (int i = 0; i < last; ++i) {
        const Vec3 leaving = (at(i + 1) - at(i - 1)) / 2.f, arriving = (at(i + 2) - at(i)) / 2.f;
        for (int piece = 0; piece < kPieces; ++piece) {
            const float t = static_cast<float>(piece) / kPieces;
            // The mix alone would come to rest at every point. The second term brings in the
            // speeds there, and is 0 where t is 0 or 1, so the curve still meets the points.
            line.push_back(glm::mix(at(i), at(i + 1), SmoothStep(0, 1, t)) +
                           t * (1 - t) * ((1 - t) * leaving - t * arriving));
        }
    }
    line.push_back(points.back());
    return line;
}

}  // namespace

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds) {
    return ToPose(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds) {
    return ToPose(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Move(Ref<SceneObject> object, Axis axis, float to, float seconds) {
    return ToAxis(object, &SceneObject::Position, &SceneObject::SetPosition, axis, to, seconds);
}

Tween MoveLocal(Ref<SceneObject> object, Axis axis, float to, float seconds) {
    return ToAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, to, seconds);
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds) {
    return ToPose(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Scale(Ref<SceneObject> object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Rotate(Ref<SceneObject> object, Quat to, float seconds) {
    return ToPose(object, &SceneObject::Rotation, &SceneObject::SetRotation, to, seconds);
}

// Whole turns are lost in the quaternion: from no rotation, 270 degrees about one axis is reached
// by 90 the other way. Spin keeps them.
Tween Rotate(Ref<SceneObject> object, Vec3 toDegrees, float seconds) {
    return Rotate(object, FromEuler(toDegrees), seconds);
}

Tween RotateLocal(Ref<SceneObject> object, Quat to, float seconds) {
    return ToPose(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, seconds);
}

Tween RotateLocal(Ref<SceneObject> object, Vec3 toDegrees, float seconds) {
    return RotateLocal(object, FromEuler(toDegrees), seconds);
}

Tween Spin(Ref<SceneObject> object, Vec3 byDegrees, float seconds) {
    return Tween::Start(object, seconds, [=]() -> Tween::Setter {
        // Scales the angles instead of blending two rotations, so 720 degrees stand at 360 when
        // progress is 0.5.
        return [=, from = object->LocalRotation()](float progress) {
            object->SetLocalRotation(from * FromEuler(byDegrees * progress));
        };
    });
}

Tween Jump(Ref<SceneObject> object, Vec3 to, float height, int hops, float seconds) {
    const auto begin = [=]() -> Tween::Setter {
        return [=, from = object->Position()](float progress) {
            // With 2 hops, progress 0.25 gives a hop of 0.5 and the full height, as 4 * 0.5 * 0.5
            // is 1. Progress 0.5 and 1 give 0, on the ground.
            const float hop = glm::fract(progress * static_cast<float>(hops));
            object->SetPosition(Between(from, to, progress) + kUp * (4 * height * hop * (1 - hop)));
        };
    };
    return Tween::Start(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds, PathKind kind) {
    return Tween::Start(object, seconds, [=]() -> Tween::Setter {
        std::vector<Vec3> line{object->Position()};
        line.insert(line.end(), points.begin(), points.end());
        if (kind == PathKind::Smooth) line = Smoothed(line);
        std::vector<float> distances{0};
        for (std::size_t i = 1; i < line.size(); ++i) {
            distances.push_back(distances.back() + glm::distance(line[i - 1], line[i]));
        }
        return [=](float progress) {
            // With distances of 0, 2 and 6, progress 0.5 gives 3, so `next` is 2 and the share is
            // 0.25.
            const float distance = Clamp01(progress) * distances.back();
            // Finds the first point strictly farther, which steps over repeated points, so the
            // share never divides by 0. As the first distance is 0, `next` is at least 1.
            const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
            // No point is farther at the end, or when the whole path has no length.
            if (next == line.size()) return object->SetPosition(line.back());
            const float share = InverseLerp(distances[next - 1], distances[next], distance);
            object->SetPosition(Lerp(line[next - 1], line[next], share));
        };
    });
}

Tween Punch(Ref<SceneObject> object, Aspect aspect, Vec3 amount, float seconds, int swingsPerSecond,
            float elasticity) {
    // One fewer than the legs, as Swing adds the way back. Half a second at 10 gives 4 swings, of
    // 1, 0.75, 0.5 and 0.25 times `amount`, the second and fourth to the other side.
    const int swings = CountIn(seconds, swingsPerSecond, 2) - 1;
    std::vector<Vec3> offsets;
    for (int swing = 0; swing < swings; ++swing) {
        const float left = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        offsets.push_back(amount * left * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Swing(object, aspect, std::move(offsets), seconds);
}

Tween Shake(Ref<SceneObject> object, Aspect aspect, Vec3 strength, float seconds, int joltsPerSecond,
            float randomDegrees, bool fadeOut) {
    Random& random = Random::Cosmetic();
    const int jolts = CountIn(seconds, joltsPerSecond, 2);
    std::vector<Vec3> offsets;
    Vec3 direction = random.OnSphere();
    for (int jolt = 0; jolt < jolts; ++jolt) {
        // Five jolts fade through 1, 0.8, 0.6, 0.4 and 0.2, so even the last one shows before
        // Swing returns to rest.
        const float left = fadeOut ? 1 - static_cast<float>(jolt) / static_cast<float>(jolts) : 1;
        offsets.push_back(direction * strength * left);
        const float strayDegrees = random.Range(-randomDegrees, randomDegrees);
        direction = AngleAxis(strayDegrees, random.OnSphere()) * -direction;
    }
    return Swing(object, aspect, std::move(offsets), seconds);
}

}  // namespace mibbo::Tweens
