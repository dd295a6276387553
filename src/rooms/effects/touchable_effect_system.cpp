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
            // Its type is taken before the call, which may destroy the effect; its name only for a fault.
            const std::type_info& type = typeid(*present);
            Faults::Guard([&type] { return "Error handling effect " + Types::ShortName(type); },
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
