#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/virtual_camera.h"

namespace mibbo::rooms {

/// A figure, tagged "NPC", that greets Mibbo while his `InteractionPoint` is near.
class Interactable final : public Component, public ITriggerListener {
public:
    static void Describe(Fields<Interactable>& fields);

    void OnClick() { anim->Play("interact"); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Animator> anim;
    Ref<SceneObject> buttonGroup;
    Ref<SceneObject> zoomTarget;

private:
    void OnStart() override;
};

/// An area about Mibbo, tagged "InteractionPoint", that zooms in on an `Interactable` within it.
class InteractionPoint final : public Component, public ITriggerListener {
public:
    static void Describe(Fields<InteractionPoint>& fields);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<VirtualCamera> zoomCam;
    Vec3 zoomOffset{0, 1, -5};  ///< From the target to the camera.

private:
    void OnUpdate() override;
};

}  // namespace mibbo::rooms
