/*
 * Places a tube of water at a set point on each press that meets a collider, and gives clips a
 * call that removes their object. The controller keeps no reference to a tube, so a new press
 * leaves earlier ones alone.
 */
#include "rooms/water/water_tube.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "rooms/water/water_aim.h"

namespace mibbo::rooms {

void WaterTubeController::Describe(Fields<WaterTubeController>& fields) {
    fields("_update", &WaterTubeController::_update);
    fields("_CreationPoint", &WaterTubeController::_CreationPoint).Required();
    fields("_WaterTubeTemplate", &WaterTubeController::_WaterTubeTemplate).Required();
}
MIBBO_REGISTER(WaterTubeController);

void WaterTubeController::OnUpdate() {
    if (!_update || !Input::PointerPressed()) return;
    if (const auto target = PointUnderPointer()) {
        const Vec3 start = _CreationPoint->Position();
        _WaterTubeTemplate->Instantiate(start, LevelHeading(start, *target));
    }
}

void DestroyAnimCallback::Describe(Fields<DestroyAnimCallback>& fields) {
    // Offers the method under this name, so a rename has to keep the string that clips use.
    fields.Call("AnimationCallback_Destroy", &DestroyAnimCallback::AnimationCallback_Destroy);
}
MIBBO_REGISTER(DestroyAnimCallback);

void DestroyAnimCallback::AnimationCallback_Destroy() {
    Object().Destroy();
}

}  // namespace mibbo::rooms
