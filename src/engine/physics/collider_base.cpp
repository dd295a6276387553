/*
 * Holds what colliders share whatever their shape: ids, layer rules, and bounds brought up to date
 * when asked for.
 */
#include "engine/physics/collider_base.h"

namespace mibbo {

void ColliderBase::Describe(Fields<ColliderBase>& fields) {
    fields("isTrigger", &ColliderBase::isTrigger);
    fields("meets", &ColliderBase::meets);
}

std::uint64_t ColliderBase::NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

bool ColliderBase::Passes(const QueryFilter& filter) const {
    return (filter.triggers || !isTrigger) && filter.layers.Contains(Object().Layer());
}

bool ColliderBase::MayMeet(const ColliderBase& other) const {
    // Both masks must agree, and parts of one body never meet.
    return meets.Contains(other.Object().Layer()) && other.meets.Contains(Object().Layer()) &&
           &Carrier() != &other.Carrier();
}

const Bounds& ColliderBase::WorldBounds() const {
    Refresh();
    return bounds;
}

void ColliderBase::Changed(const Bounds& newBounds) const {
    bounds = newBounds;
    // ContactTracker compares this count to tell whether an earlier shape test still holds.
    ++revision;
}

}  // namespace mibbo
