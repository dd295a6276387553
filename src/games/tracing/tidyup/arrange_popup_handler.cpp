/*
 * Switches a pop-up on, with or without the common click sound; both entry points end in
 * ShowPopup, which leaves a pop-up that is already active alone.
 */
#include "engine/scene/component.h"
#include "framework/sound/orv_sound_manager.h"
#include "shell/common/common_sound_names.h"

namespace mibbo::games::tidyup {

/// The button that opens the pop-up of all the tidy-up games.
class ArrangePopupHandler final : public Component {
public:
    static void Describe(Fields<ArrangePopupHandler>& fields) {
        fields("mapPopup", &ArrangePopupHandler::mapPopup).Required();
        fields.Call("ShowPopup", &ArrangePopupHandler::ShowPopup);
        fields.Call("ShowPopupWithClickSound", &ArrangePopupHandler::ShowPopupWithClickSound);
    }

    void ShowPopup() {
        if (!mapPopup->IsActiveSelf()) mapPopup->SetActive(true);
    }

    // The click is heard on each call, even when the pop-up is already open and nothing else
    // changes.
    void ShowPopupWithClickSound() {
        framework::OrvSoundManager::Instance()->PlayCommonSound(shell::CommonSoundNames::ButtonClick);
        ShowPopup();
    }

private:
    Ref<SceneObject> mapPopup;
};

MIBBO_REGISTER(ArrangePopupHandler);

}  // namespace mibbo::games::tidyup
