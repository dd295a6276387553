/*
 * Stores local poses and derives world poses from them on demand. A change marks the object and
 * what is below it as moved, and the next read of a world matrix rebuilds it, after those above
 * it. The world setters convert into the parent's space and end in SetLocalPose.
 */
#include "engine/scene/scene_object.h"

namespace mibbo {

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    // An equal pose leaves the cached matrices and the pose version alone.
    if (position == localPosition && rotation == localRotation && scale == localScale) return;
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes a unit rotation; normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

const Mat4& SceneObject::WorldMatrix() const {
    if (moved) {
        const Mat4 local = ComposeTransform(localPosition, localRotation, localScale);
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        moved = false;
        // Counts rebuilds, not changes: several moves between two reads raise it once.
        ++poseVersion;
    }
    return worldMatrix;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Undone step by step, because the world matrix of something scaled to nothing has no inverse.
    const Vec3 inParent = Parent() ? parent->ToLocal(worldPoint) : worldPoint;
    // Position, rotation and scale are undone in that order. Unrotated, at x = 1 with scale 2, the
    // point x = 5 gives (5 - 1) / 2 = 2.
    Vec3 point = glm::conjugate(localRotation) * (inParent - localPosition);
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

std::uint32_t SceneObject::PoseVersion() const {
    // Brings the matrix up to date first, as a pending move has not been counted yet.
    WorldMatrix();
    return poseVersion;
}

void SceneObject::MarkMoved() {
    // All below a moved object are marked already: reading a matrix first refreshes those above it.
    if (std::exchange(moved, true)) return;
    for (SceneObject* child : children) child->MarkMoved();
}

}  // namespace mibbo
