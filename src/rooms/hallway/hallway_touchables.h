#pragma once

// The hallway's own props. Each picks its sound by its object's name; one with another name is silent, unless
// its clip has a sound. A touch on the interface reaches none, and any other puts off the room's next hint.

#include "engine/animation/animator.h"
#include "rooms/hints/lead_animation.h"
#include "rooms/touch/touchable.h"

namespace mibbo::rooms {

/// Plays its clip afresh at each touch.
class HallwaySimpleTouchableSystem final : public Component, public ITouchable, public ILeadAnimation {
public:
    static constexpr std::string_view AnimationTrigger = "PlayAnimation";
    static constexpr std::string_view LeadAniTrigger = "PlayTouchLead";

    static void Describe(Fields<HallwaySimpleTouchableSystem>& fields);

    void OnTouch(Vec3 point) override;
    void PlayLeadAnimation() override { animator->SetTrigger(LeadAniTrigger); }

    Ref<Animator> animator;

private:
    void PlayOwnSound() const;
};

/// Goes down at one touch and up at the next. The photo frame with "CAMERA" in its name opens the face camera
/// instead, on a device that has one.
class HallwayMultiTouchableSystem final : public Component, public ITouchable, public ILeadAnimation {
public:
    enum class AnimationStep { DOWN, UP };

    static constexpr std::string_view DownAnimationTrigger = "PlayDown";
    static constexpr std::string_view UpAnimationTrigger = "PlayUp";
    static constexpr std::string_view LeadAnimationTrigger = "PlayTouchLead";

    static void Describe(Fields<HallwayMultiTouchableSystem>& fields);

    void OnTouch(Vec3 point) override;
    void PlayLeadAnimation() override { animator->SetTrigger(LeadAnimationTrigger); }

    Ref<Animator> animator;
    AnimationStep step = AnimationStep::UP;

private:
    void PlayOwnSound() const;
};

}  // namespace mibbo::rooms
