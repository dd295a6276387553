#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace mibbo {

enum class ContactEvent { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

/// Which colliders a query may find.
struct QueryFilter {
    /// By default, all but the layer named "IgnoreRaycast".
    LayerMask layers = LayerMask::Except({"IgnoreRaycast"});
    bool triggers = true;
};

/// What solid and flat colliders have in common.
class ColliderBase : public Component {
public:
    static void Describe(Fields<ColliderBase>& fields);

    /// Rises in the order in which colliders are made, which settles every tie.
    std::uint64_t Id() const { return id; }
    bool Passes(const QueryFilter& filter) const;
    /// Whether the two may touch at all, by their layers and bodies.
    virtual bool MayMeet(const ColliderBase& other) const;

    /// As of now, whether enabled or not. Empty for a collider that has no shape.
    const Bounds& WorldBounds() const;

    /// A trigger blocks nothing, and reports what overlaps it.
    bool isTrigger = false;
    /// The layers that it touches. Queries pay no heed to this.
    LayerMask meets;

protected:
    /// Brings the shape up to date, and calls `Changed` if it was not.
    virtual void Refresh() const = 0;
    void Changed(const Bounds& newBounds) const;

private:
    friend class ContactTracker;

    static std::uint64_t NextId();

    /// The object of the nearest body at or above it, or else its own.
    virtual SceneObject& Carrier() const = 0;
    /// `other` is of the same family.
    virtual bool ShapeOverlaps(const ColliderBase& other) const = 0;
    /// Does nothing unless `listener` implements the matching interface.
    virtual void Tell(Component& listener, ContactEvent event, ColliderBase& other, Vec3 point,
                      Vec3 normal) const = 0;

    std::uint64_t id = NextId();
    mutable Bounds bounds;
    mutable std::uint32_t revision = 0;
};

}  // namespace mibbo
