#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace mibbo::rooms {

struct SoapBubbleAnimation {
    static void Describe(Fields<SoapBubbleAnimation>& fields);

    /// Each start also moves the bubble a little, from wherever the last one left it.
    void PlayAnimation();
    void StopAnimation();

    Ref<SceneObject> bubble;
    Tween pulse;
};

/// Makes a group of bubbles pulse, each at its own size and pace, for as long as it is enabled.
class SoapBubble final : public Component {
public:
    static void Describe(Fields<SoapBubble>& fields);

    std::vector<SoapBubbleAnimation> bubbleAnimations;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mibbo::rooms
