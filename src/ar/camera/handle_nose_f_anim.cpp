/*
 * Repeats one round for as long as the object is active: wait, let NextState pick a movement, play
 * the sound, then set the matching trigger on the animators.
 */
#include "ar/camera/handle_nose_f_anim.h"

#include "ar/camera/camera_sound_controller.h"
#include "engine/core/random.h"
#include "engine/core/waits.h"

namespace mibbo::ar::camera {

MIBBO_REGISTER(HandleNoseFAnim);

void HandleNoseFAnim::Describe(Fields<HandleNoseFAnim>& fields) {
    fields("m_Animators", &HandleNoseFAnim::m_Animators);
    fields("m_NoseSound", &HandleNoseFAnim::m_NoseSound);
}

// At first a draw of 0.5 gives int(1.5), so 1, and the cap at 2 covers a draw of 1. After state 1,
// a draw of 0.2 gives 2 and one of 0.7 gives 3 % 3, so 0.
int HandleNoseFAnim::NextState(int last, float draw) {
    if (last < 0) return std::min(int(draw * 3), 2);
    // One of the other two, alike.
    return (last + 1 + (draw < 0.5f ? 0 : 1)) % 3;
}

Routine HandleNoseFAnim::PlayNose() {
    // Started once: a nose shown again later stays still, as it always has.
    while (Object().IsActive()) {
        co_await Seconds(c_interval);
        m_LastStateIndex = NextState(m_LastStateIndex, Random::Cosmetic().Value());
        if (m_NoseSound) {
            if (const Ref<CameraSoundController> player = CameraSoundController::Instance()) {
                player->PlaySound(m_NoseSound);
            }
        }
        // The enum's own names serve as triggers, so they must match those in the animators.
        const std::string trigger = EnumName(NoseAnimState(m_LastStateIndex));
        for (const Ref<Animator>& animator : m_Animators) {
            if (animator) animator->SetTrigger(trigger);
        }
    }
}

}  // namespace mibbo::ar::camera
