#pragma once

#include "engine/scene/component.h"

namespace mibbo::shell {

/// Has a set of meshes drawn after the scene's ordinary see-through things.
class MaskObject final : public Component {
public:
    static void Describe(Fields<MaskObject>& fields);

    /// Call it again after adding objects.
    void Setting();

    /// Each has a MeshRenderer.
    std::vector<Ref<SceneObject>> maskObj;

private:
    void OnStart() override { Setting(); }
};

}  // namespace mibbo::shell
