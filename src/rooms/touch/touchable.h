#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace mibbo::rooms {

/// A component that answers a finger on its object's collider. `TouchManager` calls it, even for a finger on
/// the interface. Points are in the world.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    virtual void OnTouch(Vec3 point) = 0;
    virtual void OnTouchUp() {}
    virtual void OnTouchDrag(Vec3 /*point*/) {}
    virtual bool IsTouchable() { return true; }

    /// How a dispatcher brings a tap that has just begun. A room has two dispatchers, and a door answers to
    /// both: one that leads nowhere would click twice, so the second to bring the same tap is not heard.
    void TakeTap(Vec3 point);

private:
    std::int64_t tappedFrame = -1;
};

namespace ITouchableExtensions {

/// The click of a tapped item. Silent without a sound manager.
void PlayItemButtonSound();

}  // namespace ITouchableExtensions

}  // namespace mibbo::rooms
