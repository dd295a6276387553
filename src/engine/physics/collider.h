// Colliders, and the interfaces through which components hear of contacts.
//
// A collider follows its object's pose and its own fields at once: no step need pass. Contacts are
// announced in the physics step, in the same order in every run, to the enabled components of the collider's
// object and of its body's object. A trigger needs no body: it reports every collider that `meets` allows,
// other triggers and things at rest included. An overlap is entered in one step and stayed in during each
// later one. Switching a collider off ends its contacts with an exit; destroying it ends them without.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/bullet/solid.h"
#include "engine/physics/collider_base.h"

namespace mibbo {

class Collider;
class RigidBody;
struct Mesh;

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< Out of the other.
};

/// At least one side of a collision is a body that is not kinematic.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

/// Two surfaces that meet use the mean of their values, unless one of them is soft.
struct Surface {
    static void Describe(Fields<Surface>& fields);

    float friction = 0.6f;
    float bounciness = 0;  ///< From 0 to 1.
    bool soft = false;     ///< The greater friction and the lesser bounciness hold.
};

class Collider : public ColliderBase {
public:
    static void Describe(Fields<Collider>& fields);

    /// The enabled ones, in the order in which they became so.
    static const std::vector<Collider*>& All();

    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 worldPoint) const;
    bool Contains(Vec3 worldPoint) const;
    /// The nearest enabled one at or above its object.
    Ref<RigidBody> Body() const;

    /// The two pass through each other and report nothing, until told otherwise.
    void IgnoreCollision(Collider& other, bool ignore = true);
    bool MayMeet(const ColliderBase& other) const override;

    /// As of now. Null for a collider that has no shape.
    const Solid* WorldSolid() const;

    Surface surface;

protected:
    enum class Kind { None, Box, Sphere, Capsule, Hull, Triangles };

    /// All that a shape is built from.
    struct Form {
        Kind kind = Kind::None;
        Vec3 size{0};  ///< In the world; for a mesh, its scale.
        std::shared_ptr<const Mesh> mesh;

        bool operator==(const Form&) const = default;
    };

    virtual Form FormAt(Vec3 worldScale) const = 0;
    virtual Vec3 LocalCenter() const { return Vec3{0}; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh() const final;
    SceneObject& Carrier() const final;
    bool ShapeOverlaps(const ColliderBase& other) const final;
    void Tell(Component& listener, ContactEvent event, ColliderBase& other, Vec3 point,
              Vec3 normal) const final;

    std::vector<Ref<Collider>> ignored;

    mutable std::optional<std::uint32_t> poseVersion;
    mutable Vec3 worldScale{1};
    mutable Vec3 localCenter{0};
    mutable Pose worldPose;
    mutable Form form;
    /// Built only when needed: a mesh whose scale is being animated is seldom asked.
    mutable std::optional<Solid> solid;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 center{0};
    /// Left at zero, it and `center` are set at creation to fit the meshes and sprites at and below the
    /// object.
    Vec3 size{0};
    float padding = 0;  ///< Added all round when it is fitted.

private:
    void OnCreate() override;
    Form FormAt(Vec3 worldScale) const override;
    Vec3 LocalCenter() const override { return center; }
};

/// Grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    Vec3 center{0};
    float radius = 0.5f;

private:
    Form FormAt(Vec3 worldScale) const override;
    Vec3 LocalCenter() const override { return center; }
};

/// Stands along its object's Y.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;  ///< With the round ends.

private:
    Form FormAt(Vec3 worldScale) const final;
    Vec3 LocalCenter() const final { return center; }
};

/// Has the shape of a mesh at rest. A trigger, or a part of a body that is not kinematic, is always convex.
class MeshCollider final : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    void Check() const override;

    /// Null: whatever the `MeshRenderer` of its own object shows.
    std::shared_ptr<const Mesh> mesh;
    bool convex = false;

private:
    Form FormAt(Vec3 worldScale) const override;
};

}  // namespace mibbo
