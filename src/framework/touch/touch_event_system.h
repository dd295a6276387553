#pragma once

// A dispatcher is placed in a scene. It binds each finger that begins to the receiver under it, as the main
// camera sees it, and passes that finger's drags and its end to the same receiver. The interface can keep a
// finger from being bound, but never takes one that is bound.

#include <map>

#include "engine/render/camera.h"
#include "framework/touch/touch_reciever.h"

namespace mibbo::framework {

class TouchDispatcher : public Component {
public:
    static void Describe(Fields<TouchDispatcher>& fields);

    /// Unbinds every finger, without an end event.
    void ClearTouches() { fingerIdMap.clear(); }
    void OnTouchBegin(const Touch& touch);
    void OnTouchDrag(const Touch& touch);
    void OnTouchEnd(const Touch& touch);

    bool isActive = true;
    /// Follows every touch, instead of the oldest alone.
    bool enableMultiTouch = false;

protected:
    virtual Ref<TouchReceiverBase> HitTest(const Camera& camera, Vec2 screenPoint) const = 0;
    virtual bool YieldsToInterface() const { return enableMultiTouch; }

private:
    void OnUpdate() final;
    void Dispatch(const Touch& touch);

    std::map<int, Ref<TouchReceiverBase>> fingerIdMap;
};

/// Finds the nearest solid collider that has a receiver.
class TouchEventSystem3D final : public TouchDispatcher {
    Ref<TouchReceiverBase> HitTest(const Camera& camera, Vec2 screenPoint) const override;
    bool YieldsToInterface() const override { return true; }
};

namespace Dev {

/// Finds the frontmost flat collider that has a receiver.
class TouchEventSystem final : public TouchDispatcher {
    Ref<TouchReceiverBase> HitTest(const Camera& camera, Vec2 screenPoint) const override;
};

}  // namespace Dev

namespace InteractiveCore {

/// Looks at the frontmost flat collider only: one without a receiver hides what is behind it.
class TouchEventSystem final : public TouchDispatcher {
    Ref<TouchReceiverBase> HitTest(const Camera& camera, Vec2 screenPoint) const override;
};

}  // namespace InteractiveCore

}  // namespace mibbo::framework
