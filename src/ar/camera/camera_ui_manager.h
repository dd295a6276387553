#pragma once

// The camera's screen: it turns to portrait, asks for the camera only when the parent once refused it, shows
// the notice while the camera is not allowed, and leads back to the hallway.

#include <optional>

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

    bool isPermissionGranted = false;

    Ref<Button> m_backButton;
    Ref<Button> m_takePhotoButton;
    Ref<Button> m_switchFacingButton;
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
