/*
 * Frames each step by switching virtual camera objects on and off, while the director on the main
 * camera handles the change between them. On start it sets an eased blend, then after a delay
 * starts the game and goes to the paste view; later steps are called from outside. The ending
 * changes the director to hard cuts, and no later step here sets the blend back.
 */
#include "games/care/brushing/vcam_manager.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "games/care/brushing/brush_game_manager.h"
#include "games/care/brushing/screen_fitting.h"

namespace mibbo::games::brushing {

MIBBO_REGISTER(VCamManager);

void VCamManager::Describe(Fields<VCamManager>& fields) {
    fields("vCam_1", &VCamManager::vCam_1).Required();
    fields("vCam_1_1", &VCamManager::vCam_1_1).Required();
    fields("vCam_1_2", &VCamManager::vCam_1_2).Required();
    fields("vCam_1_2_ending", &VCamManager::vCam_1_2_ending).Required();
    fields("vCam_compilance", &VCamManager::vCam_compilance).Required();
    fields("endingPhoneFieldOfView", &VCamManager::endingPhoneFieldOfView);
    fields("endingTabletFieldOfView", &VCamManager::endingTabletFieldOfView);
    fields("pasteDelaySeconds", &VCamManager::pasteDelaySeconds);
    fields("blendSeconds", &VCamManager::blendSeconds);
    fields("openingFieldOfView", &VCamManager::openingFieldOfView);
}

// Dividing the longer side by the shorter makes the answer independent of orientation. 2048 by
// 1536 gives 1.33, a tablet; 1920 by 1080 gives 1.78, a phone; exactly 1.6 still counts as a
// tablet.
bool VCamManager::IsTablet() {
    const Vec2 size = Vec2(Screen::Size());
    return std::max(size.x, size.y) / std::min(size.x, size.y) <= MaxTabletAspect;
}

void VCamManager::OnCreate() {
    vCam_1->SetActive(true);
    for (const Ref<SceneObject>& camera : {vCam_1_1, vCam_1_2, vCam_compilance}) camera->SetActive(false);
}

void VCamManager::OnStart() {
    if (const Ref<CameraDirector> director = Director()) {
        director->blendStyle = CameraDirector::BlendStyle::EaseInOut;
        director->blendSeconds = blendSeconds;
    }
    StartRoutine(ToPaste());
}

Routine VCamManager::ToPaste() {
    co_await Seconds{pasteDelaySeconds};
    if (const Ref<BrushGameManager> game = BrushGameManager::Instance()) game->StartBrushGame();
    Only(vCam_1_1);
}

// Every camera is set in one pass, so the one passed in ends up as the only active one, whatever
// was active before.
void VCamManager::Only(const Ref<SceneObject>& camera) {
    for (const Ref<SceneObject>& each : {vCam_1, vCam_1_1, vCam_1_2, vCam_1_2_ending, vCam_compilance})
        each->SetActive(each == camera);
}

void VCamManager::StartStep2CamMoving() {
    Only(vCam_1);
    // The opening's angle is converted for the current screen, unlike the ending's, which has a
    // separate value for phones and tablets.
    vCam_1->Get<VirtualCamera>()->fieldOfView = CameraFOVAdjuster::ConvertAdjustedFOV(openingFieldOfView);
}

void VCamManager::ShowGameEnding() {
    for (const Ref<SceneObject>& camera : {vCam_1, vCam_1_1, vCam_compilance}) camera->SetActive(false);
    vCam_1_2->SetActive(true);
    vCam_1_2->Get<VirtualCamera>()->fieldOfView =
        IsTablet() ? endingTabletFieldOfView : endingPhoneFieldOfView;
    if (const Ref<CameraDirector> director = Director())
        director->blendStyle = CameraDirector::BlendStyle::Cut;
}

// Gives an empty reference when there is no main camera, so callers test it before they set a
// blend.
Ref<CameraDirector> VCamManager::Director() {
    const Ref<Camera> main = Camera::Main();
    return main ? main->Object().Get<CameraDirector>() : Ref<CameraDirector>{};
}

}  // namespace mibbo::games::brushing
