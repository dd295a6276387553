/*
 * Runs the camera screen from entry to exit. OnStart launches a routine that turns the screen, may
 * ask once more for a refused permission, sets the controls by CheckPermission and only then
 * connects the buttons. A shot hides the listed controls and hands over to the photo controller,
 * and cancelling brings the controls back. Regained focus and an answer to the permission prompt
 * share one path, OnFocus, which checks again and restarts the AR session if the camera has just
 * been allowed.
 */
#include "ar/camera/camera_ui_manager.h"

#include "ar/camera/camera_sound_controller.h"
#include "engine/storage/stored_settings.h"
#include "platform/device/permissions.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/permissions/velmora_permission_operator.h"
#include "shell/common/common_utilities.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::ar::camera {

MIBBO_REGISTER(CameraUIManager);

namespace {

using services::PermissionState;
using services::PermissionType;

void Play(std::string_view name) {
    // With no sound controller about, the sound is skipped and the button still does its work.
    if (const Ref<CameraSoundController> player = CameraSoundController::Instance()) player->PlaySound(name);
}

PermissionState CameraPermission() {
    return services::VelmoraPermissionOperator::Instance()->CheckPermission(PermissionType::Camera);
}

}  // namespace

void CameraUIManager::Describe(Fields<CameraUIManager>& fields) {
    fields("m_backButton", &CameraUIManager::m_backButton).Required();
    fields("m_takePhotoButton", &CameraUIManager::m_takePhotoButton);
    fields("m_switchFacingButton", &CameraUIManager::m_switchFacingButton);
    fields("m_saveButton", &CameraUIManager::m_saveButton);
    fields("m_cancelButton", &CameraUIManager::m_cancelButton);
    fields("m_cameraPhotoController", &CameraUIManager::m_cameraPhotoController);
    fields("m_cameraPreviewController", &CameraUIManager::m_cameraPreviewController);
    fields("m_cameraWatermark", &CameraUIManager::m_cameraWatermark);
    fields("m_hiddenUI", &CameraUIManager::m_hiddenUI);
    fields("m_cameraPermissionNotice", &CameraUIManager::m_cameraPermissionNotice);
    fields("m_arSession", &CameraUIManager::m_arSession);
    fields("m_targetPlayerPosition", &CameraUIManager::m_targetPlayerPosition);
    fields.Call("OnClickBackButton", &CameraUIManager::OnClickBackButton);
    fields.Call("OnTakePhotoButtonPressed", &CameraUIManager::OnTakePhotoButtonPressed);
    fields.Call("OnClickSaveButton", &CameraUIManager::OnClickSaveButton);
    fields.Call("OnClickCancelButton", &CameraUIManager::OnClickCancelButton);
    fields.Call("OnClickSettingsButton", &CameraUIManager::OnClickSettingsButton);
}

void CameraUIManager::OnCreate() {
    instance = this;
    // Our permission prompt takes no focus, so its answer is heard here instead.
    answeredConnection = platform::Permissions::Answered().Connect(
        this, [this](platform::Permission, bool) { OnFocus(true); });
}

void CameraUIManager::OnDestroy() {
    // The handler holds a bare pointer to this object, so it must be taken off before the object
    // goes.
    platform::Permissions::Answered().Disconnect(answeredConnection);
    // Cleared only if it still points here, so a newer manager that has registered itself keeps
    // its place.
    if (instance == this) instance = nullptr;
}

void CameraUIManager::OnStart() {
    StartRoutine(StartScreen());
}

Routine CameraUIManager::StartScreen() {
    services::FirebaseAnalyticsManager::Instance()->LogGameEnter("camera");
    // The rest of the routine waits for the turn to end, so the handlers connected below do not
    // answer before that.
    co_await StartRoutine(shell::CommonUtilities::SetPortraitOrientation([] {
        shell::TransitionManager::Instance()->PlayEndHalfTransition(0.6f, 0.6f);
        // Takes back the true that OnClickBackButton leaves in this shared flag.
        shell::CommonUtilities::stopEndTransition = false;
    }));
    // A camera that was never asked for is not asked for here; one refused is asked once more, once.
    if (StoredSettings::GetInt(CAMERA_PERMISSION_KEY) == 0 && CameraPermission() == PermissionState::Denied) {
        // Written before the prompt is awaited, so leaving the screen in the middle of it still
        // uses up the one further asking.
        StoredSettings::SetInt(CAMERA_PERMISSION_KEY, 1);
        co_await StartRoutine(
            services::VelmoraPermissionOperator::Instance()->corPermissionRequest(PermissionType::Camera));
    }
    // Comes after the prompt, so the notice and the shutter button follow the answer just given.
    CheckPermission();
    // Used without a check because Describe marks this button as required; the others may be left
    // unset.
    m_backButton->onClick.Connect(this, &CameraUIManager::OnClickBackButton);
    if (m_takePhotoButton)
        m_takePhotoButton->onClick.Connect(this, &CameraUIManager::OnTakePhotoButtonPressed);
    if (m_saveButton) m_saveButton->onClick.Connect(this, &CameraUIManager::OnClickSaveButton);
    if (m_cancelButton) m_cancelButton->onClick.Connect(this, &CameraUIManager::OnClickCancelButton);
}

void CameraUIManager::OnTakePhotoButtonPressed() {
    Play(CameraSoundNames::CAMERA_SHUTTER);
    // These stay hidden through the preview and a save, until OnClickCancelButton shows them
    // again.
    for (const Ref<SceneObject>& hidden : m_hiddenUI) {
        if (hidden) hidden->SetActive(false);
    }
    if (m_cameraWatermark) m_cameraWatermark->Show();
    // The capture waits for the end of the frame, when the controls have gone and the logo is on.
    if (m_cameraPhotoController)
        m_cameraPhotoController->StartRoutine(m_cameraPhotoController->CapturePhotoRoutine());
}

void CameraUIManager::OnClickSaveButton() {
    Play(CameraSoundNames::BUTTON_COMMON);
    // Switched off before SavePhoto is called, so a second tap starts no second save and the
    // callback has the last word on the button.
    if (m_saveButton) m_saveButton->interactable = false;
    if (!m_cameraPhotoController) return;
    m_cameraPhotoController->SavePhoto([this](bool isPermissionDenied) {
        // Only a refused permission lets the child try again; after a save, cancel comes first.
        if (m_saveButton) m_saveButton->interactable = isPermissionDenied;
        if (m_cameraWatermark) m_cameraWatermark->Hide();
    });
}

// Undoes what a shot and a save have changed, whether or not a save took place, so that the next
// photo starts with a live save button.
void CameraUIManager::OnClickCancelButton() {
    Play(CameraSoundNames::BUTTON_COMMON);
    if (m_cameraPreviewController) m_cameraPreviewController->HidePreview();
    if (m_saveButton) m_saveButton->interactable = true;
    if (m_cameraWatermark) m_cameraWatermark->Hide();
    for (const Ref<SceneObject>& hidden : m_hiddenUI) {
        if (hidden) hidden->SetActive(true);
    }
}

void CameraUIManager::CheckPermission() {
    // Granted alone counts; any other state brings up the notice and turns the shutter button off.
    isPermissionGranted = CameraPermission() == PermissionState::Granted;
    if (m_cameraPermissionNotice) m_cameraPermissionNotice->SetActive(!isPermissionGranted);
    if (m_takePhotoButton) m_takePhotoButton->interactable = isPermissionGranted;
}

void CameraUIManager::OnFocus(bool focused) {
    if (!focused) return;
    // Read before CheckPermission overwrites it. The two values tell a fresh grant from a plain
    // return to the app: false then true restarts the session, true then true leaves it running.
    const bool wasGranted = isPermissionGranted;
    CheckPermission();
    if (m_switchFacingButton) m_switchFacingButton->interactable = isPermissionGranted;
    // Allowed at last: the session opens the camera afresh.
    if (isPermissionGranted && !wasGranted && m_arSession) {
        m_arSession->SetEnabled(false);
        m_arSession->SetEnabled(true);
    }
}

void CameraUIManager::OnClickSettingsButton() {
    Play(CameraSoundNames::BUTTON_COMMON);
    // Nothing is awaited here; a camera allowed in the settings is noticed by OnFocus when the app
    // comes back.
    services::VelmoraPermissionOperator::Instance()->OpenAppSettings();
}

void CameraUIManager::OnClickBackButton() {
    // The dot product is the squared length, so 1e-10 stands for a length of 1e-5. A position at
    // the origin counts as not set and leaves the manager's data as it was, while (0.01, 0, 0)
    // gives 1e-4 and is handed over.
    if (m_targetPlayerPosition &&
        glm::dot(m_targetPlayerPosition->position, m_targetPlayerPosition->position) >= 1e-10f) {
        shell::TransitionManager::Instance()->playerPositionData = m_targetPlayerPosition;
    }
    Play(CameraSoundNames::BUTTON_COMMON);
    // Set before LoadLevel, as the position is, so both are in place by the time the load begins.
    shell::CommonUtilities::stopEndTransition = true;
    shell::TransitionManager::Instance()->LoadLevel("Hallway_Space_Scene", 0);
}

}  // namespace mibbo::ar::camera
