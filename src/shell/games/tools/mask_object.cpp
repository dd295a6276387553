#include "games/care/bath/mask_object.h"

#include "engine/render/mesh_renderer.h"

namespace mibbo::games::bath {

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

}  // namespace mibbo::games::bath
