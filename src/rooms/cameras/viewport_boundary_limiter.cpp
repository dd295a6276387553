#include "rooms/cameras/viewport_boundary_limiter.h"

#include "engine/navigation/walk_agent.h"

namespace mibbo::rooms {

void ViewportBoundaryLimiter::Describe(Fields<ViewportBoundaryLimiter>& fields) {
    fields("mainCamera", &ViewportBoundaryLimiter::mainCamera);
    fields("padding", &ViewportBoundaryLimiter::padding);
    fields("enableLimit", &ViewportBoundaryLimiter::enableLimit);
    fields.Call("SaveSettings", &ViewportBoundaryLimiter::SaveSettings);
    fields.Call("ResetSettings", &ViewportBoundaryLimiter::ResetSettings);
}
MIBBO_REGISTER(ViewportBoundaryLimiter);

void ViewportBoundaryLimiter::OnLateUpdate() {
    if (!mainCamera) mainCamera = Camera::Main();
    if (!enableLimit || !mainCamera) return;
    if (const auto* agent = Object().Find<WalkAgent>(); agent && !agent->IsRunning()) return;

    const Vec3 position = Object().Position();
    const Vec3 seen = mainCamera->WorldToViewport(position);
    const Vec2 inside = glm::clamp(Vec2(seen), padding, 1 - padding);
    if (inside == Vec2(seen)) return;
    const Vec3 limited = mainCamera->ViewportToWorld({inside, seen.z});
    Object().SetPosition({limited.x, position.y, limited.z});
}

}  // namespace mibbo::rooms
