#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace mibbo::games::tidyup {

/// Frames a tidy-up scene for the screen: a tablet's squarer screen wants a wider view.
class SetCameraView final : public Component {
public:
    static void Describe(Fields<SetCameraView>& fields) {
        fields("targetCamera", &SetCameraView::targetCamera);
        fields("phoneFieldOfView", &SetCameraView::phoneFieldOfView);
        fields("ipadFieldOfView", &SetCameraView::ipadFieldOfView);
    }

private:
    void OnStart() override {
        if (!targetCamera) return;
        const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
        targetCamera->fieldOfView = aspect < 1.55f ? ipadFieldOfView : phoneFieldOfView;
    }

    Ref<Camera> targetCamera;
    float phoneFieldOfView = 40;
    float ipadFieldOfView = 48;
};

MIBBO_REGISTER(SetCameraView);

}  // namespace mibbo::games::tidyup
