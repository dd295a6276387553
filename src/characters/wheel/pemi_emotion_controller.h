#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace mibbo {
class Animator;
}

namespace mibbo::characters {

/// The sister's answer to the emotion wheel: a heart and a cheer.
class PemiEmotionController final : public Component {
public:
    static void Describe(Fields<PemiEmotionController>& fields);

    /// For that many seconds, or for two.
    void ShowHerat(float clipLength);

    Ref<SceneObject> heartAnchor;

private:
    Ref<Animator> animator;
    Asset<Template> heartTemplate;
    std::string reactAnimName = "ch_sis_main_pinata2";
    std::string idleAnimName = "ch_sis_main_waiting1_0";
};

}  // namespace mibbo::characters
