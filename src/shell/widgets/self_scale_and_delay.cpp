/*
 * Plays a sequence of scale tweens that replaces the one before it.
 */
#include "shell/widgets/self_scale_and_delay.h"

#include "engine/animation/tweens.h"

namespace mibbo::shell {

void SelfScaleAndDelay::Describe(Fields<SelfScaleAndDelay>& fields) {
    fields("addValue", &SelfScaleAndDelay::addValue);
    fields.Call("PlayAddButton", &SelfScaleAndDelay::PlayAddButton);
}

MIBBO_REGISTER(SelfScaleAndDelay);

void SelfScaleAndDelay::PlayAddButton(Ref<SceneObject> obj) {
    constexpr float kStepSeconds = 0.5f;
    sequence.Kill();
    sequence = Tween::Sequence(this);
    // With an `addValue` of 1.2 and a `selfValue` of 1, this goes to 1.2, 1, 1.2 and 1: two
    // seconds, then the pause.
    for (const float scale : {addValue, selfValue, addValue, selfValue})
        sequence.Append(Tweens::Scale(obj, scale, kStepSeconds).SetEase(Ease::Linear));
    sequence.AppendInterval(kStepSeconds);
}

}  // namespace mibbo::shell
