/*
 * Measures foreground time by subtracting the spells without focus from the clock, and hands the
 * stored total to the event log in the next run.
 */
#include "services/event_log/time_checker.h"

#include "engine/storage/stored_settings.h"
#include "services/event_log/velmora_log_sender.h"

namespace mibbo::services {
namespace {

constexpr std::string_view kSavedTimeKey = "timechecker_time";

void SetSavedTime(double seconds) {
    StoredSettings::SetFloat(kSavedTimeKey, static_cast<float>(seconds));
    StoredSettings::Save();
}

}  // namespace

void TimeChecker::SendPreviousLog() {
    const float savedTime = StoredSettings::GetFloat(kSavedTimeKey);
    Log::Info("[TimeChecker] The last run took {} s", savedTime);
    if (savedTime <= 1) return;
    StartRoutine(VelmoraLogSender::SendEventLog("tts", {{"stime", static_cast<std::int64_t>(savedTime)}}));
    // Cleared so that the same run is not reported twice.
    SetSavedTime(0);
}

void TimeChecker::OnFocus(bool focused) {
    if (!focused) {
        lastPausedTime = Time::Now();
        // Focus lost at 100 s stores 100. Back at 130 s, pausedSeconds becomes 30, and a loss at
        // 200 s stores 170.
        SetSavedTime(lastPausedTime - pausedSeconds);
    } else if (lastPausedTime > 0) {
        // lastPausedTime is 0 until focus is first lost, so gaining focus at the start adds
        // nothing.
        pausedSeconds += Time::Now() - lastPausedTime;
    }
}

}  // namespace mibbo::services
