/*
 * Switches between four camera objects by keeping one active at a time.
 */
#include "games/care/dishwashing/vcamera_wash_dish_manager.h"

namespace mibbo::games::dishwashing {

MIBBO_REGISTER(VCameraWashDishManager);

void VCameraWashDishManager::Describe(Fields<VCameraWashDishManager>& fields) {
    fields("introVCam", &VCameraWashDishManager::introVCam).Required();
    fields("washDishVCam", &VCameraWashDishManager::washDishVCam).Required();
    fields("dryDishVCam", &VCameraWashDishManager::dryDishVCam).Required();
    fields("compilanceVCam", &VCameraWashDishManager::compilanceVCam).Required();
}

void VCameraWashDishManager::Show(const Ref<SceneObject>& camera) {
    // Each object is compared with the chosen one, so `camera` must be one of these four, or all
    // of them go off. All four are dereferenced, hence Required.
    for (const Ref<SceneObject>& each : {introVCam, washDishVCam, dryDishVCam, compilanceVCam})
        each->SetActive(each == camera);
}

}  // namespace mibbo::games::dishwashing
