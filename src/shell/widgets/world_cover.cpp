#include "engine/render/camera.h"

namespace mibbo::shell {

/// For an opaque picture over the whole screen: once that has faded in, and for as long as it is enabled, the
/// cameras beneath it draw nothing. They stay enabled, so that their scene still finds them.
class WorldCover final : public Component {
public:
    static void Describe(Fields<WorldCover>& fields) { fields("fadeSeconds", &WorldCover::fadeSeconds); }

private:
    void OnEnable() override {
        fading = StartAfter(fadeSeconds, [this] { BlindCameras(); });
    }

    void OnDisable() override {
        fading.Stop();
        for (const auto& [camera, mask] : std::exchange(blinded, {})) {
            if (camera) camera->cullingMask = mask;
        }
    }

    void BlindCameras() {
        for (Camera* camera : Camera::All()) {
            // One that sees nothing already is another cover's to restore.
            if (camera->Target() || camera->cullingMask == LayerMask::None()) continue;
            blinded.emplace_back(camera, std::exchange(camera->cullingMask, LayerMask::None()));
        }
    }

    float fadeSeconds = 0;
    RoutineHandle fading;
    std::vector<std::pair<Ref<Camera>, LayerMask>> blinded;
};

MIBBO_REGISTER(WorldCover);

}  // namespace mibbo::shell
