/*
 * Places a dragged tool where the main camera's ray through the pointer meets a plane, whose
 * position and facing are read afresh on each call.
 */
#include "shell/games/tools/plane_drag_tool.h"

#include "engine/input/input.h"

namespace mibbo::shell {

void PlaneDragTool::Describe(Fields<PlaneDragTool>& fields) {
    fields.Inherit<TouchFramework3D>();
    fields("dragPlane", &PlaneDragTool::dragPlane).Required();
}

void PlaneDragTool::MoveToFinger() {
    const Ray ray = MainCam->ScreenToRay(Input::PointerPosition());
    if (const auto distance = ray.DistanceToPlane(dragPlane->Position(), dragPlane->Forward()))
        Object().SetPosition(ray.At(*distance));
}

}  // namespace mibbo::shell
