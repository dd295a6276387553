#include "games/care/bath/tools/bath_tool.h"

#include "engine/core/screen.h"
#include "games/care/bath/name_contains.h"

namespace mibbo::games::bath {

namespace {

constexpr Vec2 kReferenceScreen{1920, 1080};

}  // namespace

bool BathTool::IsMibbo(const Collider& collider) {
    return NameContains(collider, "pivot");
}

float BathTool::ScaledToWidth(float pixels) {
    return pixels * static_cast<float>(Screen::Width()) / kReferenceScreen.x;
}

float BathTool::ScaledToHeight(float pixels) {
    return pixels * static_cast<float>(Screen::Height()) / kReferenceScreen.y;
}

void BathTool::MoveToFinger(const Plane& plane) {
    const Ray ray = MainCam->ScreenToRay(Input::PointerPosition());
    if (const auto distance = ray.DistanceToPlane(plane.point, plane.normal))
        Object().SetPosition(ray.At(*distance));
}

}  // namespace mibbo::games::bath
