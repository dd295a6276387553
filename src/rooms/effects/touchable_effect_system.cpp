#include "rooms/effects/touchable_effect_system.h"

#include "rooms/props/prop_log.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {

void TouchableEffectSystem::Describe(Fields<TouchableEffectSystem>& fields) {
    fields.Inherit<PropSound>();
    fields("isSyncPlaybackSound", &TouchableEffectSystem::isSyncPlaybackSound);
    fields("onTouched", &TouchableEffectSystem::onTouched);
}
MIBBO_REGISTER(TouchableEffectSystem);

void TouchableEffectSystem::OnStart() {
    if (!audioSource) audioSource = Object().Get<AudioSource>();
    effects = Object().GetAll<ITouchEffect>();
}

void TouchableEffectSystem::OnTouch() {
    if (!shell::CommonUtilities::CheckTouchable()) return;
    shell::CommonUtilities::canTouch = false;
    if (isSyncPlaybackSound) PlaySound();
    for (const Ref<ITouchEffect>& effect : effects) {
        if (ITouchEffect* present = effect.Get()) {
            Faults::Guard("Error handling effect " + Types::ShortName(typeid(*present)),
                          [&] { present->Handle(); });
        }
    }
    onTouched.Emit();
    LogObjectTouchToFirebase();
    // A scene change that an effect has started holds the lock by name, so this does not open it.
    shell::CommonUtilities::canTouch = true;
}

void TouchableEffectSystem::LogObjectTouchToFirebase() const {
    LogPropTouch(Object());
}

}  // namespace mibbo::rooms
