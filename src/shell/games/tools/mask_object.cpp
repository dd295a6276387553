/*
 * Puts the materials of the listed meshes in a render queue two above the transparent one, at
 * start and whenever asked again.
 */
#include "shell/games/tools/mask_object.h"

#include "engine/render/mesh_renderer.h"

namespace mibbo::shell {

namespace {

constexpr int kMaskedQueue = kTransparentQueue + 2;

}  // namespace

MIBBO_REGISTER(MaskObject);

void MaskObject::Describe(Fields<MaskObject>& fields) {
    fields("maskObj", &MaskObject::maskObj);
}

void MaskObject::Setting() {
    for (const Ref<SceneObject>& object : maskObj) object->Get<MeshRenderer>()->material.queue = kMaskedQueue;
}

}  // namespace mibbo::shell
