/*
 * Works out from stored dates whether today's login gift is due. CheckAvailability reads them and
 * passes the result to UpdateAvailability, which keeps it for the getters and signals listeners;
 * the start date gives the day number, and the last claim tells whether today is used up.
 * MarkAsUsedToday records a claim and checks again, while EndTimerPermanently stores a flag that
 * outranks the dates. A separate streak of claim days leads to a single local notification.
 */
#include "rewards/login/login_reward_timer.h"

#include "engine/storage/stored_settings.h"
#include "framework/time/stored_date_time_util.h"
#include "rewards/display/reward_manager.h"
#include "rewards/egg/egg_timer.h"
#include "services/push/push_notification_manager.h"
#include "shell/collection/data_manager.h"
#include "shell/games/game_data_key.h"

namespace mibbo::rewards {
namespace {

using framework::StoredDateTimeUtil::WriteRoundTrip;
using shell::GameDataKey::EndedLoginRewardKey;

constexpr char c_LoginRewardTimerKey[] = "LoginRewardTimerKey";
constexpr char c_TimerStartDateKey[] = "LoginRewardTimer_StartDate";
constexpr char c_LastClaimDateKey[] = "LoginRewardTimer_LastClaimDate";
constexpr char c_ConsecutiveLoginCountKey[] = "ConsecutiveLoginCount";
constexpr char c_LastConsecutiveLoginDateKey[] = "LastConsecutiveLoginDate";
constexpr char c_ConsecutiveLogin3DayPushSentKey[] = "ConsecutiveLogin3DayPushSent";
constexpr int kStreakPushId = 1001;

RunState<Ref<LoginRewardTimer>> instance;

/// The day as the calendar showed it then. In a time zone further west a stored midnight falls on the day
/// before, which would skip a gift.
std::optional<DateTime> TryLoadDay(std::string_view key) {
    DateTime time;
    if (!framework::StoredDateTimeUtil::TryRead(key, time, {}, "LoginRewardTimer")) return std::nullopt;
    const std::string text = StoredSettings::GetString(key);
    // Only the text before the 'T' is parsed, which leaves out the time and whatever follows it.
    // If that part is not a date, the moment read above is used instead.
    return DateTime::Parse(text.substr(0, text.find('T'))).value_or(time);
}

void SendConsecutiveLoginPush() {
    using services::Util::PushNotificationManager;
    const std::string text = PushNotificationManager::GetTranslationForLocalPush("consecutive_login_3day",
                                                                                 "3-day streak! Keep it up!");
    PushNotificationManager::SendImmediate(kStreakPushId, text);
    // CheckConsecutiveLoginAndSendPush stops at once when this is 1, so the notification is not
    // repeated. ResetTimerForDebug leaves the key alone, so a reset calendar does not send it
    // again either.
    StoredSettings::SetInt(c_ConsecutiveLogin3DayPushSentKey, 1);
    StoredSettings::Save();
    Log::Info("[LoginRewardTimer] Sent the streak notification: {}", text);
}

void OfferAgainInNextRoom() {
    *RewardManager::s_HasCheckedLoginReward = false;
    shell::GameDataKey::RewardDataInfo.reset();
}

}  // namespace

void LoginRewardTimer::Describe(Fields<LoginRewardTimer>& fields) {
    fields("m_IsDebugMode", &LoginRewardTimer::m_IsDebugMode);
    fields.Call("ResetTimerForDebug", &LoginRewardTimer::ResetTimerForDebug);
    fields.Call("AdvanceDayForDebug", &LoginRewardTimer::AdvanceDayForDebug);
}
MIBBO_REGISTER(LoginRewardTimer);

Ref<LoginRewardTimer> LoginRewardTimer::Instance() {
    return *instance;
}

std::string LoginRewardTimer::ClaimKey(int dayIndex) {
    return c_LastClaimDateKey + std::to_string(dayIndex);
}

void LoginRewardTimer::OnCreate() {
    *instance = this;
    m_IsPermanentlyEnded = StoredSettings::GetInt(EndedLoginRewardKey) == 1;
}

void LoginRewardTimer::ReadStored() {
    m_IsPermanentlyEnded = StoredSettings::GetInt(EndedLoginRewardKey) == 1;
    CheckAvailability();
}

void LoginRewardTimer::CheckAvailability() {
    // An ended calendar reports the longest wait there is, because a wait of zero goes with an
    // available gift.
    if (m_IsPermanentlyEnded) return UpdateAvailability(false, {std::numeric_limits<int64_t>::max()});
    const std::optional<DateTime> lastClaim = TryLoadDay(c_LoginRewardTimerKey);
    // No readable claim counts as never claimed: the gift is due, and today becomes day 1 unless a
    // start is already stored. This returns before the day limit is tested, so
    // LoginRewardUI::SetButtons is what ends a calendar that ran out without a claim.
    if (!lastClaim) {
        EnsureTimerStartDate();
        return UpdateAvailability(true, {});
    }
    if (GetCurrentDayNumber() > kDays) return EndTimerPermanently();

    const DateTime now = DateTime::Now();
    // Calendar dates are compared, not 24 hours. After a claim at 23:50 the wait is ten minutes,
    // and the next gift is due at 00:00. With the clock set back before the claim's date, nothing
    // is available.
    const bool available = now.Date() > lastClaim->Date();
    UpdateAvailability(available, available ? TimeSpan{} : lastClaim->Date().AddDays(1) - now);
}

void LoginRewardTimer::UpdateAvailability(bool available, TimeSpan remaining) {
    DebugLog(available ? "Today's gift is available" : "No gift is available");
    remainingTime = remaining;
    // The change signal fires only when the value differs from the last one, the remaining time at
    // every check. Both fields are set before either signal, so a listener that calls the getters
    // sees the new state.
    if (std::exchange(isAvailable, available) != available) OnAvailabilityChanged.Emit(available);
    OnRemainingTimeUpdated.Emit(remaining);
}

int LoginRewardTimer::GetCurrentDayNumber() const {
    if (!StoredSettings::HasKey(c_TimerStartDateKey)) return 0;
    const std::optional<DateTime> start = TryLoadDay(c_TimerStartDateKey);
    // The start day itself is 1, so a calendar begun on Monday is at 2 + 1 = 3 on Wednesday. A
    // clock set back before the start gives 0 or less, which the login panel treats as no day to
    // show.
    return start ? DateTime::Today().DaysSince(*start) + 1 : -1;
}

void LoginRewardTimer::EnsureTimerStartDate() const {
    // The start is written once; moving it at a later call would make the count begin at 1 again.
    if (StoredSettings::HasKey(c_TimerStartDateKey)) return;
    WriteRoundTrip(c_TimerStartDateKey, DateTime::Today());
    DebugLog("Day 1 is " + DateTime::Today().Format("yyyy-MM-dd"));
}

void LoginRewardTimer::MarkAsUsedToday() {
    if (m_IsPermanentlyEnded) return DebugLog("The gifts have ended: nothing to claim");
    EnsureTimerStartDate();
    CheckConsecutiveLoginAndSendPush();
    // Has to be written before the check below, which reads it back and turns the gift off until
    // midnight.
    WriteRoundTrip(c_LoginRewardTimerKey, DateTime::Now());
    CheckAvailability();
}

void LoginRewardTimer::EndTimerPermanently() {
    StoredSettings::SetInt(EndedLoginRewardKey, 1);
    StoredSettings::Save();
    // Must be set before CheckAvailability. Past the last day that check would otherwise find the
    // limit exceeded, call this method again, and never return.
    m_IsPermanentlyEnded = true;
    DebugLog("The gifts have ended for good");
    CheckAvailability();
}

void LoginRewardTimer::CheckConsecutiveLoginAndSendPush() const {
    if (StoredSettings::GetInt(c_ConsecutiveLogin3DayPushSentKey) == 1) return;
    const DateTime today = DateTime::Today();
    const std::optional<DateTime> last = TryLoadDay(c_LastConsecutiveLoginDateKey);
    // A second claim on the same day leaves the streak as it is.
    if (last && today.DaysSince(*last) == 0) return;

    const bool continues = last && today.DaysSince(*last) == 1;
    // The stored count is brought into 0 to kDays before one is added, so a damaged value such as
    // -50 gives 1. A stored 2 from yesterday gives 3 and reaches the target; a missed day starts
    // again at 1.
    const int count =
        continues ? std::clamp(StoredSettings::GetInt(c_ConsecutiveLoginCountKey), 0, kDays) + 1 : 1;
    StoredSettings::SetInt(c_ConsecutiveLoginCountKey, count);
    WriteRoundTrip(c_LastConsecutiveLoginDateKey, today);
    if (count >= CONSECUTIVE_TARGET_DAYS) SendConsecutiveLoginPush();
}

void LoginRewardTimer::ResetTimerForDebug() {
    for (const char* key : {c_LoginRewardTimerKey, EndedLoginRewardKey, c_TimerStartDateKey})
        StoredSettings::DeleteKey(key);
    for (int dayIndex = 0; dayIndex < kDays; ++dayIndex) StoredSettings::DeleteKey(ClaimKey(dayIndex));
    StoredSettings::Save();
    // Cleared before the check further down, which would otherwise still report the calendar as
    // ended.
    m_IsPermanentlyEnded = false;
    OfferAgainInNextRoom();
    Log::Info("[LoginRewardTimer_DEBUG] The timer has been reset");
    if (const auto egg = EggTimer::Instance()) egg->ResetTimerForDebug();
    CheckAvailability();
    shell::DataManager::Instance()->DebugResetLocalData();
}

void LoginRewardTimer::AdvanceDayForDebug() {
    if (m_IsPermanentlyEnded)
        return Log::Warning("[LoginRewardTimer_DEBUG] The timer has ended: reset it first");
    if (!StoredSettings::HasKey(c_TimerStartDateKey))
        return Log::Warning("[LoginRewardTimer_DEBUG] There is no start date: use the timer first");

    if (const auto start = TryLoadDay(c_TimerStartDateKey))
        WriteRoundTrip(c_TimerStartDateKey, start->AddDays(-1));
    // The start moved back by a day raises the day number by one, and a claim dated yesterday at
    // 01:00 makes today's gift due.
    WriteRoundTrip(c_LoginRewardTimerKey, DateTime::Today().AddDays(-1).AddHours(1));
    Log::Info("[LoginRewardTimer_DEBUG] Advanced to day {}", GetCurrentDayNumber());
    OfferAgainInNextRoom();
    CheckAvailability();
}

void LoginRewardTimer::DebugLog(std::string_view text) const {
    if (m_IsDebugMode) Log::Info("[LoginRewardTimer] {}", text);
}

}  // namespace mibbo::rewards
