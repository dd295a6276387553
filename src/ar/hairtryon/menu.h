#pragma once

// The AR corner: three buttons, to the hair try-on, to the face-filter camera and home. It turns the screen
// to portrait as it opens and back to landscape on the way home. The two ways in stay shut until the camera
// shows a picture and the face tracker has its model, so that a child never taps into a black screen; the
// label says why while they are shut. A camera allowed while the corner shows is opened at once.

#include <string>

#include "engine/ar/ar_session.h"
#include "engine/core/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace mibbo::ar::hairtryon {

class Menu final : public Component {
public:
    static void Describe(Fields<Menu>& fields);

    static constexpr float OrientationTimeoutSeconds = 3.0f;

    Routine SetPortraitOrientation();
    Routine SetLandscapeOrientation();
    void OnClickHairButton();
    void OnClickARFilterButton();
    void OnClickHomeButton();
    /// The hair and filter buttons; home always works.
    void EnableButtons(bool enable);

    Ref<Button> m_homeButton;
    Ref<Button> m_hairButton;
    Ref<Button> m_arFilterButton;
    Ref<Text> m_checkResultText;
    /// Opens the camera and the tracker while the corner shows, to learn whether the ways in can work.
    Ref<ArSession> m_arSession;
    std::string m_hairSceneName = "MainScene";
    std::string m_arFilterSceneName = "Hallway_Ingame_Camera_Scene";

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    Routine Begin();
    void CheckDevice();
    Routine CorOnClickHomeButton();
    Routine TurnTo(Screen::Orientation target, const char* name);
    void ShowCheckResult(std::string_view text);

    ConnectionId hairConnection = 0;
    ConnectionId filterConnection = 0;
    ConnectionId answeredConnection = 0;
    bool leaving = false;
    /// Until the camera and the tracker answer.
    bool checking = false;
};

}  // namespace mibbo::ar::hairtryon
