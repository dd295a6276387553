/*
 * Makes a figure greet, and a camera close in on him, when two trigger areas meet. Each side
 * checks the other's tag: the figure swaps between two clips, while the point aims its camera at
 * the figure's `zoomTarget` and follows it on each update until the exit clears `lookAt`.
 */
#include "rooms/portals/interactable.h"

namespace mibbo::rooms {

void Interactable::Describe(Fields<Interactable>& fields) {
    fields("anim", &Interactable::anim);
    fields("buttonGroup", &Interactable::buttonGroup);
    fields("zoomTarget", &Interactable::zoomTarget);
    fields.Call("OnClick", &Interactable::OnClick);
}
MIBBO_REGISTER(Interactable);

void Interactable::OnStart() {
    if (buttonGroup) buttonGroup->SetActive(false);
}

void Interactable::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag() == "InteractionPoint") anim->Play("interact");
}

void Interactable::OnTriggerExit(Collider& other) {
    if (other.Object().Tag() == "InteractionPoint") anim->Play("ready");
}

void InteractionPoint::Describe(Fields<InteractionPoint>& fields) {
    fields("zoomCam", &InteractionPoint::zoomCam);
    fields("zoomOffset", &InteractionPoint::zoomOffset);
}
MIBBO_REGISTER(InteractionPoint);

void InteractionPoint::OnTriggerEnter(Collider& other) {
    const Interactable* figure = other.Object().Find<Interactable>();
    // A figure without a `zoomTarget` still greets, but the camera stays as it was.
    if (other.Object().Tag() != "NPC" || !figure || !figure->zoomTarget) return;
    zoomCam->lookAt = figure->zoomTarget;
    zoomCam->Object().SetActive(true);
}

void InteractionPoint::OnTriggerExit(Collider& other) {
    if (other.Object().Tag() != "NPC") return;
    zoomCam->lookAt = nullptr;
    zoomCam->Object().SetActive(false);
}

void InteractionPoint::OnUpdate() {
    // The offset is added without regard to the target's rotation: from (2, 0, 3), the default (0,
    // 1, -5) puts the camera at (2, 1, -2).
    if (zoomCam && zoomCam->lookAt) zoomCam->Object().SetPosition(zoomCam->lookAt->Position() + zoomOffset);
}

}  // namespace mibbo::rooms
