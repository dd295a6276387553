#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace mibbo::rooms {

/// Each press makes a tube of water that faces what is pressed. The tube's own clip does the rest.
class WaterTubeController final : public Component {
public:
    static void Describe(Fields<WaterTubeController>& fields);

    bool _update = false;
    Ref<SceneObject> _CreationPoint;
    Asset<Template> _WaterTubeTemplate;

private:
    void OnUpdate() override;
};

/// Lets a clip's event remove the object that plays it.
class DestroyAnimCallback final : public Component {
public:
    static void Describe(Fields<DestroyAnimCallback>& fields);

    void AnimationCallback_Destroy();
};

}  // namespace mibbo::rooms
