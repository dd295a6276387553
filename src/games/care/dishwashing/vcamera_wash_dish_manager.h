#pragma once

#include "engine/scene/component.h"

namespace mibbo::games::dishwashing {

/// The four views of the sink: the visitor's arrival, the sink, the drying rack, and the whole counter.
class VCameraWashDishManager final : public Component {
public:
    static void Describe(Fields<VCameraWashDishManager>& fields);

    void ActivateIntroVCam() { Show(introVCam); }
    void ActivateWashingVCam() { Show(washDishVCam); }
    void ActivateDryVCam() { Show(dryDishVCam); }
    void ActivateCompilanceVCam() { Show(compilanceVCam); }

private:
    /// Shows one and hides the other three.
    void Show(const Ref<SceneObject>& camera);

    Ref<SceneObject> introVCam;
    Ref<SceneObject> washDishVCam;
    Ref<SceneObject> dryDishVCam;
    Ref<SceneObject> compilanceVCam;
};

}  // namespace mibbo::games::dishwashing
