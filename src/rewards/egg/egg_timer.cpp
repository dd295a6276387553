/*
 * Derives the egg's state from one stored time, that of the last use. CheckAvailability reads it
 * afresh each second, and at once after a use or a reset, then updates the fields before it
 * signals, so listeners that ask the timer see the new values.
 */
#include "rewards/egg/egg_timer.h"

#include "engine/core/run_state.h"
#include "engine/storage/stored_settings.h"
#include "framework/time/stored_date_time_util.h"

namespace mibbo::rewards {
namespace {

RunState<Ref<EggTimer>> instance;

std::optional<DateTime> LoadTime() {
    DateTime lastUse;
    const bool stored = framework::StoredDateTimeUtil::TryRead(EggTimer::EggTimerKey, lastUse, {}, "EggTimer",
                                                               /*deleteKeyOnFailure=*/true,
                                                               /*migrateLegacyToRoundTrip=*/true);
    // A time that can't be read counts as no use at all, which makes the egg available.
    return stored ? std::optional(lastUse) : std::nullopt;
}

}  // namespace

void EggTimer::Describe(Fields<EggTimer>& fields) {
    fields("isDebugMode", &EggTimer::isDebugMode);
}
MIBBO_REGISTER(EggTimer);

Ref<EggTimer> EggTimer::Instance() {
    return *instance;
}

void EggTimer::OnCreate() {
    // A later scene's copy removes itself, so listeners stay connected to the first.
    if (*instance) return Object().Destroy();
    *instance = this;
    Object().KeepAcrossScenes();
}

Routine EggTimer::CheckEverySecond() {
    while (true) {
        CheckAvailability();
        co_await Seconds(1);
    }
}

void EggTimer::CheckAvailability() {
    const std::optional<DateTime> lastUse = LoadTime();
    const DateTime now = DateTime::Now();
    // Dates are compared, not hours: used at 21:00, the egg has 2 hours to wait at 22:00 and is
    // back at midnight.
    const bool wasAvailable = std::exchange(isAvailable, !lastUse || now.Date() > lastUse->Date());
    remainingTime = isAvailable ? TimeSpan{} : lastUse->Date().AddDays(1) - now;
    if (!lastUse || isAvailable != wasAvailable) OnAvailabilityChanged.Emit(isAvailable);
    OnRemainingTimeUpdated.Emit(remainingTime);
    if (isDebugMode) Log::Info("[EggTimer] The next egg comes in {:.0f} s", remainingTime.TotalSeconds());
}

void EggTimer::UseItem() {
    // Written first, because the check reads the stored time.
    framework::StoredDateTimeUtil::WriteRoundTrip(EggTimerKey, DateTime::Now());
    CheckAvailability();
}

void EggTimer::ResetTimerForDebug() {
    StoredSettings::DeleteKey(EggTimerKey);
    StoredSettings::Save();
    Log::Info("[EggTimer_DEBUG] The timer has been reset");
    CheckAvailability();
}

}  // namespace mibbo::rewards
