#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "rooms/yard/kuri_moving_controller.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {

/// Sets Kuri off when he is tapped, unless the tap is on the interface.
class KuriRunTrigger final : public Component {
public:
    static void Describe(Fields<KuriRunTrigger>& fields) {
        fields("fingerGuide", &KuriRunTrigger::fingerGuide);
    }

    void CheckInteraction(Vec2 screenPos) const {
        if (!mainCam) return;
        const std::optional<RayHit> hit = Physics::Raycast(mainCam->ScreenToRay(screenPos));
        const Ref<KuriMovingController> kuri = hit ? hit->Object().Get<KuriMovingController>() : nullptr;
        if (!kuri) return;
        kuri->TriggerRun();
        if (fingerGuide) fingerGuide->SetActive(false);
    }

private:
    void OnStart() override { mainCam = Camera::Main(); }

    // The pointer is the mouse and the first finger alike.
    void OnUpdate() override {
        if (Input::PointerPressed() && !shell::CommonUtilities::IsPointerOverUI())
            CheckInteraction(Input::PointerPosition());
    }

    Ref<Camera> mainCam;
    Ref<SceneObject> fingerGuide;
};
MIBBO_REGISTER(KuriRunTrigger);

}  // namespace mibbo::rooms
