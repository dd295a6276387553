#pragma once

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace mibbo::rooms {

/// Takes a tap of the first finger to the nearest portal or prop under it, looking through Mibbo and the
/// scenery. It leaves the touch lock to them; one that refuses still shields what is behind it, and so does
/// any `ITouchable`, or an object tagged "StopsTaps".
class CommonTouchManager final : public Component {
public:
    void CheckTouch(Vec2 screenPosition);

    /// What a tap along the ray meets, nearest first.
    static std::vector<RayHit> HitsAlong(const Ray& ray);
    /// Whether a tap that meets the object ends there, rather than going on to what lies behind it.
    static bool StopsTap(const SceneObject& object);

private:
    void OnStart() override { mainCamera = Camera::Main(); }
    void OnUpdate() override;

    Ref<Camera> mainCamera;
};

}  // namespace mibbo::rooms
