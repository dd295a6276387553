#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace mibbo::rewards {

/// Whether today's egg is still there: one for each local calendar day. The first scene carries it, and it
/// lasts for the run. It looks at the clock once a second.
class EggTimer final : public Component {
public:
    static constexpr char EggTimerKey[] = "EggTimer";

    static void Describe(Fields<EggTimer>& fields);
    static Ref<EggTimer> Instance();

    bool IsAvailable() const { return isAvailable; }
    /// Zero while it is available.
    TimeSpan RemainingTime() const { return remainingTime; }

    /// Spends today's egg, and saves that at once.
    void UseItem();
    void ResetTimerForDebug();

    /// Also fires at every check until the first egg has been used.
    Signal<bool> OnAvailabilityChanged;
    Signal<TimeSpan> OnRemainingTimeUpdated;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(CheckEverySecond()); }
    Routine CheckEverySecond();
    void CheckAvailability();

    bool isDebugMode = false;
    bool isAvailable = false;
    TimeSpan remainingTime;
};

}  // namespace mibbo::rewards
