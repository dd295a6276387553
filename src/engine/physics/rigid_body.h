#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace mibbo {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Axes of the world. In content, some of the letters "xyz".
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    static Axes All() { return {true, true, true}; }
    static Axes FromJson(const Json& data);
    Json ToJson() const;
    bool operator==(const Axes&) const = default;
};

/// Moves its object under gravity and collisions, with the colliders at and below it for a shape.
/// Its fields may be changed at any time, and setting the object's pose simply puts it there.
class RigidBody final : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    /// The enabled ones, in the order in which they became so.
    static const std::vector<RigidBody*>& All();

    /// Takes it there in the next physics step, frozen axes or not. A kinematic body shoves what it meets.
    void MoveTo(Vec3 worldPosition) { destination = worldPosition; }
    /// These do nothing to a kinematic body. A force acts for one physics step.
    void AddImpulse(Vec3 impulse);
    void AddForce(Vec3 force) { AddImpulse(force * Time::kFixedSeconds); }
    /// A force away from `origin` that fades to nothing at `radius`; upward when the body is right there.
    void AddExplosionForce(float strength, Vec3 origin, float radius);

    /// Neither gravity nor collisions move it.
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    /// How fast it slows, per second.
    float linearDamping = 0;
    float angularDamping = 0.05f;
    Axes freezePosition;
    Axes freezeRotation;

    Vec3 velocity{0};
    Vec3 angularVelocity{0};  ///< Degrees per second, about the world's axes.

private:
    friend class Collider;
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void ForgetContacts() { ++contactRules; }

    std::optional<Vec3> destination;
    std::uint32_t contactRules = 0;
};

}  // namespace mibbo
