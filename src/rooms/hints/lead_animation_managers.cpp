/*
 * Each fixed step adds to a timer that touched props set back to zero; once it reaches the
 * interval, a random prop hints.
 */
#include "rooms/hints/lead_animation_managers.h"

#include "engine/core/random.h"

namespace mibbo::rooms {
namespace {

bool IsCanPlayAnimation(const Ref<ILeadAnimation>& prop) {
    // The interface has no `Object()`, so each prop must also be a `Component`.
    return prop && dynamic_cast<const Component&>(*prop).Object().IsActiveSelf();
}

}  // namespace

void IdleHints::Describe(Fields<IdleHints>& fields) {
    fields("playLeadAnimationTimeInterval", &IdleHints::playLeadAnimationTimeInterval);
    fields("touchSystemGroup", &IdleHints::touchSystemGroup);
    fields("leadTimer", &IdleHints::leadTimer);
    fields.Call("InitializeLeadTimer", &IdleHints::InitializeLeadTimer);
}
MIBBO_REGISTER(LeadAnimationManager);
MIBBO_REGISTER(HallwayLeadAnimationManager);
MIBBO_REGISTER(BabyRoomLeadAnimationManager);

void IdleHints::OnFixedStep() {
    leadTimer += Time::kFixedSeconds;
    if (leadTimer < playLeadAnimationTimeInterval || touchSystemGroup.empty()) return;
    const Ref<ILeadAnimation>& prop = Random::Game().Pick(touchSystemGroup);
    // The timer stays full, so the next fixed step draws again without a new wait.
    if (!IsCanPlayAnimation(prop)) return;
    leadTimer = 0;
    prop->PlayLeadAnimation();
}

}  // namespace mibbo::rooms
