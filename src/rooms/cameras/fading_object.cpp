#include "rooms/cameras/fading_object.h"

namespace mibbo::rooms {

void FadingObject::Describe(Fields<FadingObject>& fields) {
    fields("Renderers", &FadingObject::Renderers);
}
MIBBO_REGISTER(FadingObject);

void FadingObject::OnCreate() {
    _position = Object().Position();
    if (Renderers.empty()) Renderers = Object().GetAllInChildren<Renderer>();
    InitialAlpha = Alpha();
}

float FadingObject::Alpha() const {
    for (const Ref<Renderer>& renderer : Renderers) {
        if (renderer) return renderer->material.color.a;
    }
    return InitialAlpha;
}

void FadingObject::SetAlpha(float alpha) const {
    for (const Ref<Renderer>& renderer : Renderers) {
        if (renderer) renderer->material.color.a = alpha;
    }
}

}  // namespace mibbo::rooms
