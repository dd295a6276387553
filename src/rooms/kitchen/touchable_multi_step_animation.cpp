/*
 * Flips a drawer or door between open and closed at each touch, and gives the matching trigger to
 * its animators and the matching box to its collider. `OnTouch` and `PlayLeadAnimation` share
 * `leadAnimator`, which the hint switches on and a touch switches off. The cabinet's closing sound
 * comes separately, from an event in its clip.
 */
#include "rooms/kitchen/touchable_multi_step_animation.h"

#include "rooms/acting/bubble_hold.h"
#include "rooms/hints/lead_animation_managers.h"
#include "rooms/kitchen/kitchen_sound_data.h"
#include "rooms/scenes/room_scene_managers.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {
namespace {

void Play(std::string_view soundName) {
    KitchenSceneManager::Instance()->PlaySound(soundName);
}

}  // namespace

void TouchableMultiStepAnimation::Describe(Fields<TouchableMultiStepAnimation>& fields) {
    fields("leadAnimator", &TouchableMultiStepAnimation::leadAnimator);
    fields("animators", &TouchableMultiStepAnimation::animators);
    fields("boxCollider", &TouchableMultiStepAnimation::boxCollider);
    fields("openBoxCenter", &TouchableMultiStepAnimation::openBoxCenter);
    fields("openBoxSize", &TouchableMultiStepAnimation::openBoxSize);
    fields("closeBoxCenter", &TouchableMultiStepAnimation::closeBoxCenter);
    fields("closeBoxSize", &TouchableMultiStepAnimation::closeBoxSize);
}
MIBBO_REGISTER(TouchableMultiStepAnimation);

void TouchableMultiStepAnimation::OnTouch(Vec3) {
    if (shell::CommonUtilities::IsPointerOverUI()) return;
    HoldSpeechBubble();
    PlayOwnSound();
    if (leadAnimator) leadAnimator->SetEnabled(false);

    // `step` holds the state before this touch. It begins as `CLOSE`, so the first touch opens.
    const bool opens = step == StepType::CLOSE;
    step = opens ? StepType::OPEN : StepType::CLOSE;
    SetTriggers(opens ? OpenAnimationTrigger : CloseAnimationTrigger);
    if (opens && !animators.empty()) ResumeSpeechBubble();
    if (boxCollider) {
        boxCollider->center = opens ? openBoxCenter : closeBoxCenter;
        boxCollider->size = opens ? openBoxSize : closeBoxSize;
    }
    LeadAnimationManager::I()->InitializeLeadTimer();
}

void TouchableMultiStepAnimation::PlayLeadAnimation() {
    // Without a lead animator the hint plays on the prop's own animators.
    if (!leadAnimator) return SetTriggers(LeadAniTrigger);
    // An earlier touch may have left it disabled, so it is enabled before it gets the trigger.
    leadAnimator->SetEnabled(true);
    leadAnimator->SetTrigger(LeadAniTrigger);
}

void TouchableMultiStepAnimation::PlayOwnSound() const {
    // The choice depends on the name alone, not on `step`. A name not listed here stays silent but
    // still opens and closes.
    const std::string& name = Object().Name();
    if (name == "pr_kitchen_drawers" || name == "drawer_touch_r_Area" || name == "drawer_touch_l_Area")
        return Play(KitchenSoundData::DRAWER);
    if (name == "kitchen_cabine") return Play(KitchenSoundData::OPENSHELF);
    if (name == "pr_kitchen_dishwasher") Play(KitchenSoundData::DISHWASHER);
}

void TouchableMultiStepAnimation::SetTriggers(std::string_view trigger) const {
    for (const Ref<Animator>& animator : animators) animator->SetTrigger(trigger);
}

void KitchenAnimationEvent::Describe(Fields<KitchenAnimationEvent>& fields) {
    // Clips call the method by this string, so it has to stay the same if the method is renamed.
    fields.Call("CloseCabinetStartEvent", &KitchenAnimationEvent::CloseCabinetStartEvent);
}
MIBBO_REGISTER(KitchenAnimationEvent);

void KitchenAnimationEvent::CloseCabinetStartEvent() {
    if (Object().Name() == "pr_kitchen_R_cabinetDoor2") Play(KitchenSoundData::CLOSESHELF);
}

}  // namespace mibbo::rooms
