#pragma once

#include "engine/scene/event.h"
#include "rooms/props/prop_sound.h"

namespace mibbo::rooms {

/// One thing that a prop does when it is touched: a component beside its `TouchableEffectSystem`.
class ITouchEffect {
public:
    virtual ~ITouchEffect() = default;
    virtual void Handle() = 0;
};

/// A prop that runs all the effects which its object had at the start, in order. One that fails does not stop
/// the next. The touch lock is closed only while they start.
class TouchableEffectSystem final : public Component, public PropSound {
public:
    static void Describe(Fields<TouchableEffectSystem>& fields);

    TouchableEffectSystem() { soundKey = "item_button"; }

    void OnTouch();
    void PlaySound() const { Play(Object()); }
    void LogObjectTouchToFirebase() const;

    /// When false, the sound waits for Mibbo's motion to begin.
    bool isSyncPlaybackSound = true;
    Event<> onTouched;

private:
    void OnStart() override;

    std::vector<Ref<ITouchEffect>> effects;
};

}  // namespace mibbo::rooms
