/*
 * Gives each bubble of a group a random size, a small shift and an endless pulse when the group is
 * enabled, and ends the pulses when it is disabled.
 */
#include "rooms/water/soap_bubble.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace mibbo::rooms {

void SoapBubbleAnimation::Describe(Fields<SoapBubbleAnimation>& fields) {
    fields("bubble", &SoapBubbleAnimation::bubble).Required();
}

void SoapBubbleAnimation::PlayAnimation() {
    constexpr float kMaxShift = 0.15f;
    // Without this an earlier pulse would run on beside the new one, both setting the same scale.
    StopAnimation();
    Random& random = Random::Cosmetic();
    const float size = random.Range(0.8f, 1.2f);
    const float swell = random.Range(0.1f, 0.15f);
    const float seconds = random.Range(0.3f, 0.5f);
    const Vec3 shift{random.Range(-kMaxShift, kMaxShift), random.Range(-kMaxShift, kMaxShift), 0};

    bubble->SetLocalScale(Vec3(size));
    bubble->SetLocalPosition(bubble->LocalPosition() + shift);
    // With a size of 1 and a swell of 0.1 the scale swings between 1 and 1.1. One draw sets both
    // the delay and the length of a stroke.
    pulse = Tweens::Scale(bubble, size + swell, seconds)
                .SetDelay(seconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(kForever, LoopKind::Yoyo);
}

void SoapBubbleAnimation::StopAnimation() {
    std::exchange(pulse, {}).Kill();
}

void SoapBubble::Describe(Fields<SoapBubble>& fields) {
    fields("bubbleAnimations", &SoapBubble::bubbleAnimations);
}
MIBBO_REGISTER(SoapBubble);

void SoapBubble::OnEnable() {
    for (SoapBubbleAnimation& animation : bubbleAnimations) animation.PlayAnimation();
}

void SoapBubble::OnDisable() {
    for (SoapBubbleAnimation& animation : bubbleAnimations) animation.StopAnimation();
}

}  // namespace mibbo::rooms
