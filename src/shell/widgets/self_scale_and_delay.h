#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace mibbo::shell {

/// Pulses an object twice, between the scale `addValue` and that of its own object.
class SelfScaleAndDelay final : public Component {
public:
    static void Describe(Fields<SelfScaleAndDelay>& fields);

    void PlayAddButton(Ref<SceneObject> obj);

private:
    void OnStart() override { selfValue = Object().LocalScale().x; }

    float addValue = 1;
    float selfValue = 1;
    Tween sequence;
};

}  // namespace mibbo::shell
