#pragma once

// The camera's screen: it turns to portrait, asks for the camera only when the parent once refused it, shows
// the notice while the camera is not allowed, takes the photo without the controls on it, holds it up to be
// saved or let go, and leads back to the hallway.

#include <optional>

#include "ar/camera/camera_photo_controller.h"
#include "engine/ar/ar_session.h"
#include "engine/ui/controls/button.h"
#include "shell/transition/player_position_data.h"

namespace mibbo::ar::camera {

class CameraUIManager final : public Component {
public:
    static void Describe(Fields<CameraUIManager>& fields);
    static Ref<CameraUIManager> Instance() { return instance; }

    static constexpr char CAMERA_PERMISSION_KEY[] = "camera_permission";

    void OnClickBackButton();
    void OnTakePhotoButtonPressed();
    void OnClickSaveButton();
    void OnClickCancelButton();
    /// From the notice: the settings, where a grown-up may allow the camera.
    void OnClickSettingsButton();

    bool isPermissionGranted = false;

    Ref<Button> m_backButton;
    Ref<Button> m_takePhotoButton;
    Ref<Button> m_switchFacingButton;
    Ref<Button> m_saveButton;
    Ref<Button> m_cancelButton;
    Ref<CameraPhotoController> m_cameraPhotoController;
    Ref<CameraPreviewController> m_cameraPreviewController;
    Ref<CameraWatermark> m_cameraWatermark;
    /// Everything that must not show on a photo.
    std::vector<Ref<SceneObject>> m_hiddenUI;
    /// The notice's root, shown while the camera is not allowed.
    Ref<SceneObject> m_cameraPermissionNotice;
    Ref<ArSession> m_arSession;
    std::optional<shell::PlayerPositionData> m_targetPlayerPosition;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;

    Routine StartScreen();
    void CheckPermission();

    inline static Ref<CameraUIManager> instance;
    ConnectionId answeredConnection = 0;
};

}  // namespace mibbo::ar::camera
