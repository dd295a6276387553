#pragma once

// The calendar of the seven login gifts: one for each day from the first offer, and none for a day missed.
// All of it lives in stored settings, and every change is saved at once, or with the gift it goes with.

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace mibbo::rewards {

/// Placed disabled, so that the seven days begin with the first room rather than with the title.
class LoginRewardTimer final : public Component {
public:
    static constexpr int kDays = 7;
    static constexpr int CONSECUTIVE_TARGET_DAYS = 3;

    static void Describe(Fields<LoginRewardTimer>& fields);
    static Ref<LoginRewardTimer> Instance();
    /// The stored setting that is 1 once that day's gift has been claimed. The first day's index is 0.
    static std::string ClaimKey(int dayIndex);

    // As of the last check.
    bool IsAvailable() const { return isAvailable; }
    TimeSpan RemainingTime() const { return remainingTime; }

    void CheckAvailability();
    /// Takes the calendar from the stored settings again, as after a change to them that was undone.
    void ReadStored();
    void MarkAsUsedToday();
    void EndTimerPermanently();
    /// From 1; 0 before the first offer, and -1 when the stored start is damaged.
    int GetCurrentDayNumber() const;

    /// Also brings the daily egg back, and empties the collection.
    void ResetTimerForDebug();
    void AdvanceDayForDebug();

    Signal<bool> OnAvailabilityChanged;
    Signal<TimeSpan> OnRemainingTimeUpdated;

private:
    void OnCreate() override;
    void OnStart() override { CheckAvailability(); }
    void EnsureTimerStartDate() const;
    void UpdateAvailability(bool available, TimeSpan remaining);
    void CheckConsecutiveLoginAndSendPush() const;
    void DebugLog(std::string_view text) const;

    bool m_IsDebugMode = false;
    bool m_IsPermanentlyEnded = false;
    bool isAvailable = false;
    TimeSpan remainingTime;
};

}  // namespace mibbo::rewards
