// Only for the .cpp files of this folder.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/bullet/solid.h"

namespace mibbo {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    // Bullet takes x, y, z, w, while the Quat constructor used below takes w first; mixing them up
    // gives a wrong turn without any error.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    // Bullet stores a matrix, so the quaternion is worked out anew and may come back with its sign
    // flipped, which is the same rotation.
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace mibbo
