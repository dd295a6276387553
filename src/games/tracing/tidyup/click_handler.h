#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mibbo::games::tidyup {

/// What the buttons of a tidy-up scene do.
class ClickHandler final : public Component {
public:
    static void Describe(Fields<ClickHandler>& fields);

    /// Another tidy-up game, in silence.
    void MoveGameScene(std::string sceneName);
    void ClosePopup(Ref<SceneObject> target);
    /// Always to the living room, past the ad step, whatever it is given.
    void ClickHomeBtn(std::string sceneName);
};

}  // namespace mibbo::games::tidyup
