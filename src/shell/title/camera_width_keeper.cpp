#include "engine/render/camera.h"

namespace mibbo::shell {

/// On a screen narrower than `aspect`, widens its camera's lens so that the same width stays in view, just as
/// a canvas does. What is drawn and what is laid over it then keep their places side by side.
class CameraWidthKeeper final : public Component {
public:
    static void Describe(Fields<CameraWidthKeeper>& fields) {
        fields("camera", &CameraWidthKeeper::camera).Required();
        fields("aspect", &CameraWidthKeeper::aspect);
    }

private:
    void OnCreate() override { halfHeight = std::tan(glm::radians(camera->fieldOfView) / 2); }

    void OnLateUpdate() override {
        const float widening = std::max(aspect / camera->Aspect(), 1.f);
        camera->fieldOfView = glm::degrees(2 * std::atan(halfHeight * widening));
    }

    Ref<Camera> camera;
    float aspect = 16.f / 9;
    /// Of the authored view, one unit ahead.
    float halfHeight = 0;
};
MIBBO_REGISTER(CameraWidthKeeper);

}  // namespace mibbo::shell
