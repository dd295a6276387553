/*
 * Gives each kind of collider its form, the kind and world size from which Collider builds bounds
 * and solid. FormAt runs at every Refresh, so a changed field takes effect without notice.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shown_bounds.h"
#include "engine/render/mesh_renderer.h"

namespace mibbo {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields("center", &BoxCollider::center);
    fields("size", &BoxCollider::size);
    fields("padding", &BoxCollider::padding);
}

void BoxCollider::OnCreate() {
    if (size != Vec3{0}) return;
    const Bounds shown = ShownBounds(Object());
    // With nothing shown to fit, it becomes a unit box and keeps its `center`.
    if (shown.IsEmpty()) {
        size = Vec3{1};
        return;
    }
    center = shown.Center();
    // Padding counts on both sides: a width of 1 with a padding of 0.1 gives 1.2.
    size = shown.Size() + 2 * padding;
}

Collider::Form BoxCollider::FormAt(Vec3 worldScale) const {
    // A mirrored object has a negative scale, but a size must not be: 2 at a scale of -1.5 gives
    // 3.
    return {Kind::Box, glm::abs(size * worldScale)};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    fields("center", &SphereCollider::center);
    fields("radius", &SphereCollider::radius);
}

Collider::Form SphereCollider::FormAt(Vec3 worldScale) const {
    const Vec3 scale = glm::abs(worldScale);
    return {Kind::Sphere, Vec3{2 * radius * std::max({scale.x, scale.y, scale.z})}};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>();
    fields("center", &CapsuleCollider::center);
    fields("radius", &CapsuleCollider::radius);
    fields("height", &CapsuleCollider::height);
}

Collider::Form CapsuleCollider::FormAt(Vec3 worldScale) const {
    const Vec3 scale = glm::abs(worldScale);
    const float width = 2 * radius * std::max(scale.x, scale.z);
    // The round ends alone take up one width, so the height is never less: a radius of 0.5 with a
    // height of 0.4 gives a height of 1, in effect a sphere.
    return {Kind::Capsule, {width, std::max(height * scale.y, width), width}};
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Inherit<Collider>();
    fields("convex", &MeshCollider::convex);
}

void MeshCollider::Check() const {
    if (!Object().Find<MeshRenderer>()) {
        throw DataError("a MeshCollider needs a mesh on its own object: put it on that part of the model");
    }
}

Collider::Form MeshCollider::FormAt(Vec3 worldScale) const {
    const MeshRenderer* renderer = mesh ? nullptr : Object().Find<MeshRenderer>();
    const std::shared_ptr<const Mesh>& used = renderer ? renderer->GetMesh() : mesh;
    if (!used || used->TriangleCount() == 0) return {};
    if (convex || isTrigger) return {Kind::Hull, worldScale, used};
    const Ref<RigidBody> body = Body();
    // Unless `convex` or `isTrigger` has already decided, a body that turns kinematic switches its
    // mesh from hull to triangles at the next Refresh.
    return {body && !body->isKinematic ? Kind::Hull : Kind::Triangles, worldScale, used};
}

MIBBO_REGISTER(BoxCollider);
MIBBO_REGISTER(SphereCollider);
MIBBO_REGISTER(CapsuleCollider);
MIBBO_REGISTER(MeshCollider);

}  // namespace mibbo
