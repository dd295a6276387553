#include "engine/animation/tweens.h"
#include "engine/scene/component.h"

namespace mibbo::shell {

/// Pulses an object twice, between the scale `addValue` and that of its own object.
class SelfScaleAndDelay final : public Component {
public:
    static void Describe(Fields<SelfScaleAndDelay>& fields) {
        fields("addValue", &SelfScaleAndDelay::addValue);
        fields.Call("PlayAddButton", &SelfScaleAndDelay::PlayAddButton);
    }

    void PlayAddButton(Ref<SceneObject> obj) {
        sequence.Kill();
        sequence = Tween::Sequence(this);
        for (const float scale : {addValue, selfValue, addValue, selfValue})
            sequence.Append(Tweens::Scale(obj, scale, kStepSeconds).SetEase(Ease::Linear));
        sequence.AppendInterval(kStepSeconds);
    }

private:
    static constexpr float kStepSeconds = 0.5f;

    void OnStart() override { selfValue = Object().LocalScale().x; }

    float addValue = 1;
    float selfValue = 1;
    Tween sequence;
};

MIBBO_REGISTER(SelfScaleAndDelay);

}  // namespace mibbo::shell
