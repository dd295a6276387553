/*
 * Two small components that work the transition mask from inside a scene. One completes a scene
 * change in which stopEndTransition kept TransitionManager from opening the mask: it waits for the
 * landscape turn, then asks for the opening half. The other passes key presses and its two named
 * calls on to the manager.
 */
#include "engine/input/input.h"
#include "shell/common/common_utilities.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::shell {

/// For a scene that is entered from a portrait one: turns the screen back, then opens the mask.
class OrientationChecker final : public Component {
    static constexpr float kOpenSeconds = 0.6f;

    void OnStart() override {
        if (CommonUtilities::stopEndTransition) StartRoutine(TurnAndOpen());
    }

    Routine TurnAndOpen() {
        co_await CommonUtilities::SetLandscapeOrientation();
        TransitionManager::Instance()->PlayEndHalfTransition(kOpenSeconds, kOpenSeconds);
        // The flag stays up through the turn, because LoadSceneWithWait reads it when the load
        // ends and would otherwise open the mask itself.
        CommonUtilities::stopEndTransition = false;
    }
};

MIBBO_REGISTER(OrientationChecker);

/// For trying the transition: S closes the mask and E opens it.
class SceneSwitch final : public Component {
public:
    static void Describe(Fields<SceneSwitch>& fields) {
        fields("sceneToLoadName", &SceneSwitch::sceneToLoadName);
        fields("totalTransitionTime", &SceneSwitch::totalTransitionTime);
        fields.Call("SwitchScene", &SceneSwitch::SwitchScene);
        fields.Call("PlayTransition", &SceneSwitch::PlayTransition);
    }

    void SwitchScene() { TransitionManager::Instance()->LoadLevel(sceneToLoadName); }
    void PlayTransition() { TransitionManager::Instance()->PlayTransition(totalTransitionTime); }

private:
    void OnUpdate() override {
        if (Input::KeyPressed("s")) {
            // With the default total of 1 s a half lasts 0.5 s. The mask then stays closed until
            // something opens it.
            TransitionManager::Instance()->PlayStartHalfTransition(totalTransitionTime / 2);
        } else if (Input::KeyPressed("e")) {
            TransitionManager::Instance()->PlayEndHalfTransition(totalTransitionTime / 2);
        }
    }

    std::string sceneToLoadName;
    float totalTransitionTime = 1;
};

MIBBO_REGISTER(SceneSwitch);

}  // namespace mibbo::shell
