#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "rooms/hints/lead_animation.h"
#include "rooms/touch/touchable.h"

namespace mibbo::rooms {

/// A kitchen drawer or door: it opens at one touch and closes at the next, and its collider follows. It picks
/// its sound by its object's name, and logs nothing. Closing leaves Mibbo's speech bubble held.
class TouchableMultiStepAnimation final : public Component, public ITouchable, public ILeadAnimation {
public:
    enum class StepType { OPEN, CLOSE };

    static constexpr std::string_view OpenAnimationTrigger = "PlayOpenAnimation";
    static constexpr std::string_view CloseAnimationTrigger = "PlayCloseAnimation";
    static constexpr std::string_view LeadAniTrigger = "PlayTouchLead";

    static void Describe(Fields<TouchableMultiStepAnimation>& fields);

    void OnTouch(Vec3 point) override;
    void PlayLeadAnimation() override;

    /// Hints in place of `animators`, if there is one. A touch freezes it.
    Ref<Animator> leadAnimator;
    std::vector<Ref<Animator>> animators;
    Ref<BoxCollider> boxCollider;
    Vec3 openBoxCenter{0}, openBoxSize{1};
    Vec3 closeBoxCenter{0}, closeBoxSize{1};
    StepType step = StepType::CLOSE;

private:
    void PlayOwnSound() const;
    void SetTriggers(std::string_view trigger) const;
};

/// For the closing clip of the cabinet's doors to call. Only the right door sounds, so the pair shuts once.
class KitchenAnimationEvent final : public Component {
public:
    static void Describe(Fields<KitchenAnimationEvent>& fields);

    void CloseCabinetStartEvent();
};

}  // namespace mibbo::rooms
