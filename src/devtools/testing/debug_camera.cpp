#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace mibbo::devtools {

/// Says every frame what stands between its object and the target, for finding what hides a character from
/// a camera.
class DebugCamera final : public Component {
public:
    static void Describe(Fields<DebugCamera>& fields) { fields("target", &DebugCamera::target).Required(); }

private:
    void OnUpdate() override {
        const Vec3 from = Object().Position();
        const Vec3 offset = target->Position() - from;
        const float distance = glm::length(offset);
        if (distance <= 1e-5f) return;  // A ray of no length meets nothing.
        if (const auto hit = Physics::Raycast({from, Normalized(offset)}, distance))
            Log::Info("📌 Ray hit: {}", hit->Object().Name());
    }

    Ref<SceneObject> target;
};

MIBBO_REGISTER(DebugCamera);

}  // namespace mibbo::devtools
