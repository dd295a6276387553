#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace mibbo::rewards {

/// Shows a pointing finger while the title character is near this object. The finger is a child, so that this
/// keeps watch while it is hidden; switch this object off to have no hint at all.
class FingerPointer final : public Component {
public:
    static void Describe(Fields<FingerPointer>& fields);
    void Check() const override;

    bool CheckDistance() const;
    void DisableFingerPointer();

    float TouchableDistance = 5;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { DisableFingerPointer(); }

    Ref<Animator> _anim;
    Ref<Component> player;
    RoutineHandle leaving;
};

}  // namespace mibbo::rewards
