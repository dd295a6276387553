/*
 * Adds up the time between pauses, stores the total at each pause, and later turns the stored
 * total into one event. The total in memory and the stored snapshot are separate: sending clears
 * only the snapshot. BeginMainPlaySession has to come first, since pauses are ignored until then.
 */
#include "services/analytics/play_session_time_tracker.h"

#include <cmath>

#include "engine/storage/stored_settings.h"
#include "services/analytics/firebase_analytics_manager.h"

namespace mibbo::services {
namespace {

constexpr std::string_view kPendingKey = "play_session_pending";
constexpr std::string_view kSecondsKey = "play_session_active_time_sec";

struct Segment {
    int upToSeconds;
    std::string_view label;
};

// Must stay in ascending order, because the lookup takes the first entry that fits.
constexpr Segment kSegments[] = {
    {60, "Playtime_A_60"},   {120, "Playtime_B_120"},   {180, "Playtime_C_180"},
    {300, "Playtime_D_300"}, {420, "Playtime_E_420"},   {600, "Playtime_F_600"},
    {900, "Playtime_G_900"}, {1200, "Playtime_H_1200"}, {1800, "Playtime_I_1800"},
};

}  // namespace

void PlaySessionTimeTracker::BeginMainPlaySession() {
    mainSessionActive = true;
    accumulatedActiveSeconds = 0;
    foregroundAnchorRealtime = Time::UnscaledNow();
    Log::Info("[PlaySession] BeginMainPlaySession");
}

void PlaySessionTimeTracker::TrySendPendingPlaySession() {
    if (StoredSettings::GetInt(kPendingKey) != 1) return;

    const int seconds = StoredSettings::GetInt(kSecondsKey);
    // A session this short is not reported, but its snapshot is still cleared below, so it is not
    // looked at again.
    if (seconds < 1) {
        Log::Info("[PlaySession] Skipping a session of under a second");
    } else {
        const std::string_view label = GetActiveTimeSegmentLabel(seconds);
        Log::Info("[PlaySession] Sending {} s, {}", seconds, label);
        FirebaseAnalyticsManager::Instance()->LogEvent(
            "play_session", {{"active_time_sec", seconds}, {"active_time_segment", label}});
    }
    ClearPendingSnapshot();
}

void PlaySessionTimeTracker::PersistPendingSnapshot() const {
    // As a float, so that the clock's rounding noise cannot tip an exact half away from its even neighbour.
    const long seconds = std::lrint(static_cast<float>(accumulatedActiveSeconds));
    // In the default rounding mode, 12.5 becomes 12 and 13.5 becomes 14. A half second becomes 0,
    // which is not reported later.
    StoredSettings::SetInt(kSecondsKey, std::max(0, static_cast<int>(seconds)));
    StoredSettings::SetInt(kPendingKey, 1);
    StoredSettings::Save();
}

void PlaySessionTimeTracker::ClearPendingSnapshot() {
    StoredSettings::SetInt(kPendingKey, 0);
    StoredSettings::DeleteKey(kSecondsKey);
    StoredSettings::Save();
}

std::string_view PlaySessionTimeTracker::GetActiveTimeSegmentLabel(int seconds) {
    for (const Segment& segment : kSegments) {
        // The bounds are inclusive: 60 is still in A and 61 in B; 1800 is in I, and 1801 falls
        // through to J.
        if (seconds <= segment.upToSeconds) return segment.label;
    }
    return "Playtime_J_upper1800";
}

void PlaySessionTimeTracker::OnPause(bool paused) {
    if (!mainSessionActive) return;
    if (paused) {
        // Begun at 10, paused at 40, resumed at 100 and paused at 115, the total is 30 and then
        // 45. The resume moves the anchor, which keeps the time in the background out.
        accumulatedActiveSeconds += Time::UnscaledNow() - foregroundAnchorRealtime;
        // Each snapshot overwrites the last one. That loses nothing, as the total is cumulative.
        PersistPendingSnapshot();
        Log::Info("[PlaySession] Paused after {} s", StoredSettings::GetInt(kSecondsKey));
    } else {
        foregroundAnchorRealtime = Time::UnscaledNow();
        Log::Info("[PlaySession] Resumed");
    }
}

MIBBO_REGISTER(PlaySessionTimeTracker);

}  // namespace mibbo::services
