#pragma once

// Which of the scene's virtual cameras frames each step. They only ever move on: the opening, the paste,
// the brushing, the ending and its last view.

#include "engine/render/virtual_camera.h"

namespace mibbo::games::brushing {

class VCamManager final : public Component {
public:
    static void Describe(Fields<VCamManager>& fields);

    /// Its longer side is at most this many times its shorter one.
    static bool IsTablet();

    void StartStep2CamMoving();
    void StartStep3CamMoving() { Only(vCam_1_2); }
    void ShowGameEnding();
    void ShowCompilanceEnding() { Only(vCam_1_2_ending); }

    Ref<SceneObject> vCam_1;
    Ref<SceneObject> vCam_1_1;
    Ref<SceneObject> vCam_1_2;
    Ref<SceneObject> vCam_1_2_ending;
    Ref<SceneObject> vCam_compilance;
    /// The ending's lens, which frames the sparkling set from far off.
    float endingPhoneFieldOfView = 6.6f;
    float endingTabletFieldOfView = 8.59f;
    float pasteDelaySeconds = 1;
    float blendSeconds = 1;
    /// At 16:9; other screens keep its width.
    float openingFieldOfView = 10.67f;

    static constexpr float MaxTabletAspect = 1.6f;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ToPaste();
    void Only(const Ref<SceneObject>& camera);
    static Ref<CameraDirector> Director();
};

}  // namespace mibbo::games::brushing
