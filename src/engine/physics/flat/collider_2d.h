// Flat colliders: outlines in their object's XY plane, seen along the world's Z, at any scale.
// They know nothing of the solid ones. Contacts are announced by the rules in collider.h.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider_base.h"
#include "engine/physics/flat/outline.h"

namespace mibbo {

class Collider2D;
class RigidBody2D;

class ITriggerListener2D {
public:
    virtual ~ITriggerListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

struct Collision2D {
    Collider2D& other;
    Vec2 point;
    Vec2 normal;  ///< Out of the other.
};

class ICollisionListener2D {
public:
    virtual ~ICollisionListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

class Collider2D : public ColliderBase {
public:
    static void Describe(Fields<Collider2D>& fields);

    /// The enabled ones, in the order in which they became so.
    static const std::vector<Collider2D*>& All();

    /// As of now, in the world's X and Y.
    const Outline& WorldOutline() const;
    bool Contains(Vec2 worldPoint) const { return WorldOutline().Contains(worldPoint); }
    /// The nearest enabled one at or above its object.
    Ref<RigidBody2D> Body() const;

    Vec2 center{0};

protected:
    /// Relative to `center`.
    virtual Outline TraceLocal() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh() const final;
    SceneObject& Carrier() const final;
    bool ShapeOverlaps(const ColliderBase& other) const final;
    void Tell(Component& listener, ContactEvent event, ColliderBase& other, Vec3 point,
              Vec3 normal) const final;

    mutable std::optional<std::uint32_t> poseVersion;
    mutable Outline local;
    mutable Outline world;
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    /// Left at zero, it keeps to the object's interface rectangle, or else to its sprites and meshes.
    Vec2 size{0};

private:
    Outline TraceLocal() const override;
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

    float radius = 0.5f;

private:
    Outline TraceLocal() const override;
};

/// Any closed outline, hollows included. On a body that is not kinematic, it collides as if it had none.
class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(Fields<PolygonCollider2D>& fields);

    std::vector<Vec2> points;

private:
    Outline TraceLocal() const override;
};

}  // namespace mibbo
