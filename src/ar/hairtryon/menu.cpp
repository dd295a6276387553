/*
 * Turns the screen to portrait, connects the buttons, then polls the AR session on each update
 * until it tracks, and only then enables the hair and filter buttons. Two flags steer this:
 * checking is on while the session's answer is awaited, and leaving stops the polling once the way
 * home is chosen. Going home turns the screen to landscape before the level loads. With no session
 * assigned, the buttons are enabled straight away.
 */
#include "ar/hairtryon/menu.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "platform/device/permissions.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(Menu);

namespace {

constexpr char kHomeScene[] = "Hallway_Space_Scene";

}  // namespace

void Menu::Describe(Fields<Menu>& fields) {
    fields("m_homeButton", &Menu::m_homeButton).Required();
    fields("m_hairButton", &Menu::m_hairButton).Required();
    fields("m_arFilterButton", &Menu::m_arFilterButton).Required();
    fields("m_checkResultText", &Menu::m_checkResultText);
    fields("m_arSession", &Menu::m_arSession);
    fields("m_hairSceneName", &Menu::m_hairSceneName);
    fields("m_arFilterSceneName", &Menu::m_arFilterSceneName);
}

void Menu::OnCreate() {
    // Our permission prompt takes no focus, so its answer is heard here; the session opens the camera afresh.
    answeredConnection = platform::Permissions::Answered().Connect(
        this, [this](platform::Permission permission, bool granted) {
            // Answers about other permissions, and refusals, leave the session as it is.
            if (permission != platform::Permission::Camera || !granted || !m_arSession) return;
            m_arSession->SetEnabled(false);
            m_arSession->SetEnabled(true);
        });
}

void Menu::OnStart() {
    StartRoutine(Begin());
}

Routine Menu::Begin() {
    // Nothing is connected until the turn has finished or timed out, so earlier clicks reach no
    // handler of this menu.
    co_await StartRoutine(SetPortraitOrientation());
    EnableButtons(false);
    m_homeButton->onClick.Connect(this, &Menu::OnClickHomeButton);
    hairConnection = m_hairButton->onClick.Connect(this, &Menu::OnClickHairButton);
    filterConnection = m_arFilterButton->onClick.Connect(this, &Menu::OnClickARFilterButton);
    if (m_arSession) {
        // CheckDevice uses the session without testing it, so polling is switched on only in this
        // branch.
        checking = true;
    } else {
        EnableButtons(true);
    }
}

// The session opens the camera and loads the tracker's model; once both answer, the ways in open. A camera
// that is missing or refused keeps them shut for as long as the corner shows, and says so.
void Menu::CheckDevice() {
    switch (m_arSession->State()) {
        case ArSessionState::Tracking:
            EnableButtons(true);
            ShowCheckResult("");
            // Ends the polling, so a later change of state no longer touches the buttons or the
            // text. The other states leave it on, and a camera that is allowed later can still
            // open the way.
            checking = false;
            break;
        case ArSessionState::Unsupported:
            ShowCheckResult(m_arSession->Camera()->Status() == CameraStatus::NotAllowed
                                ? "The camera is not allowed. A grown-up can allow it in the settings."
                                : "No camera can be found.");
            break;
        case ArSessionState::None: ShowCheckResult("The camera is off."); break;
        case ArSessionState::Initializing: ShowCheckResult("Looking for the camera..."); break;
    }
}

void Menu::OnUpdate() {
    if (checking && !leaving) CheckDevice();
}

void Menu::ShowCheckResult(std::string_view text) {
    if (m_checkResultText) m_checkResultText->text = std::string(text);
}

void Menu::EnableButtons(bool enable) {
    m_hairButton->interactable = enable;
    m_arFilterButton->interactable = enable;
}

Routine Menu::SetPortraitOrientation() {
    return TurnTo(Screen::Orientation::Portrait, "Portrait");
}

Routine Menu::SetLandscapeOrientation() {
    return TurnTo(Screen::Orientation::Landscape, "LandscapeLeft");
}

Routine Menu::TurnTo(Screen::Orientation target, const char* name) {
    // The name pointer is used after the routine has been suspended. Both callers pass string
    // literals, which last as long as the program.
    Screen::SetOrientation(target);
    float elapsed = 0;
    // If the screen already faces the right way, the body does not run and no frame is spent.
    while (Screen::CurrentOrientation() != target && elapsed < OrientationTimeoutSeconds) {
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    // Asked again because the loop may also have ended on the timeout. That is only logged, so a
    // screen that will not turn cannot hold up the menu.
    if (Screen::CurrentOrientation() == target) {
        Log::Info("[Menu] Screen orientation set to {}", name);
    } else {
        Log::Warning("[Menu] The screen did not turn to {} in time; the menu goes on as it is", name);
    }
}

void Menu::OnClickHairButton() {
    Scenes::Load(m_hairSceneName);
}

void Menu::OnClickARFilterButton() {
    Scenes::Load(m_arFilterSceneName);
}

void Menu::OnClickHomeButton() {
    // The turn takes time, and a second press during it would start a second routine and load the
    // level twice.
    if (leaving) return;
    leaving = true;
    StartRoutine(CorOnClickHomeButton());
}

Routine Menu::CorOnClickHomeButton() {
    co_await StartRoutine(SetLandscapeOrientation());
    shell::TransitionManager::Instance()->LoadLevel(kHomeScene, 0);
}

void Menu::OnDestroy() {
    // The handler captures this menu, so it must not be called once the menu is gone.
    platform::Permissions::Answered().Disconnect(answeredConnection);
    if (m_hairButton) m_hairButton->onClick.Disconnect(hairConnection);
    if (m_arFilterButton) m_arFilterButton->onClick.Disconnect(filterConnection);
}

}  // namespace mibbo::ar::hairtryon
