#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/fitters.h"

namespace mibbo::shell {

/// Fits its rectangle to the part of the screen that no notch hides.
class FitToSafeAreaScreen final : public Component {
    void OnCreate() override { Object().GetOrAdd<SafeArea>(); }
};

MIBBO_REGISTER(FitToSafeAreaScreen);

/// Gives a canvas the main camera of the scene in which it starts.
class FindMainCamera final : public Component {
public:
    static void Describe(Fields<FindMainCamera>& fields) { fields("canvas", &FindMainCamera::canvas); }

private:
    void OnStart() override {
        if (!canvas) canvas = Object().Get<Canvas>();
        canvas->camera = Camera::Main();
    }

    Ref<Canvas> canvas;
};

MIBBO_REGISTER(FindMainCamera);

/// Shows, in the image beside it, what a camera with a `targetSize` sees: figures on top of an interface.
class CameraPicture final : public Component {
public:
    static void Describe(Fields<CameraPicture>& fields) {
        fields("camera", &CameraPicture::camera).Required();
    }

private:
    void OnEnable() override { Object().GetOrAdd<Image>().SetTexture(camera->Target()); }

    Ref<Camera> camera;
};

MIBBO_REGISTER(CameraPicture);

}  // namespace mibbo::shell
