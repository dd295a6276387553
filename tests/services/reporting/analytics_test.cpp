/*
 * Checks the analytics events the app records and the play time it measures. Events are read back
 * either from the trace through TakeEvents or from the log file on disk, which can still be read
 * after the app has gone. The play session tests go through PlayThenLeave, which ends each stretch
 * of play with a pause, and then send the stored total, in one case from a new launch.
 */
#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "services/analytics/analytics_file.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/analytics/play_session_time_tracker.h"
#include "support/app_test.h"

namespace mibbo::services {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsTest : public AppTest {
protected:
    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        for (const Json& entry : Trace::Take()) {
            // Name and parameters are joined into one string, so a single comparison also checks
            // the order and the JSON type of each parameter.
            if (entry["kind"] == "event") events.push_back(entry["name"].AsString() + entry["params"].Dump());
        }
        return events;
    }

    static void PlayThenLeave(double seconds) {
        RunFor(seconds);
        Application::SetPaused(true);
        // These five seconds away must not show up in any measured play time.
        RunFor(5);
        Application::SetPaused(false);
    }

    std::filesystem::path File(std::string_view name = "analytics.jsonl") const {
        return folder.path / "data" / name;
    }
};

TEST_F(AnalyticsTest, ParametersKeepTheirOrderAndKindAndEmptyOptionalOnesAreLeftOut) {
    const auto analytics = FirebaseAnalyticsManager::Instance();
    // A second manager removes its own object at once, and the first stays in charge.
    SceneObject::Create("twin").Add<FirebaseAnalyticsManager>();
    EXPECT_FALSE(Scenes::Find("twin"));

    // The first value does not fit in 32 bits, and the boolean is expected as the string "true".
    analytics->LogEvent("mixed", {{"z", 5'000'000'000}, {"y", 1.5f}, {"x", true}});
    analytics->LogGameEnd("bath", 2.5f, 0);
    analytics->LogVideoUpper50("duck", "", "Duck Days");
    // Without a push type there is no event at all, whereas LogVideoUpper50 only leaves out its
    // empty member.
    analytics->LogPushNotiReceived("");
    analytics->LogPushNotiTapped(FirebaseAnalyticsManager::GetPushTypeFromId(6));
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(mixed{"z":5000000000,"y":1.5,"x":"true"})",
                                          R"(game_end{"game_name":"bath","duration":2.5})",
                                          R"(video_upper50{"video_key":"duck","video_title":"Duck Days"})",
                                          R"(push_noti_tapped{"push_type":"unknown_6"})"));
}

TEST_F(AnalyticsTest, TheFileIsBoundedAndKeepsTheLatest) {
    // Forty records with 50,000 characters of padding each come to two million, enough to move
    // older ones into analytics.old.jsonl.
    for (int n = 0; n < 40; ++n)
        FirebaseAnalyticsManager::Instance()->LogEvent("big", {{"n", n}, {"pad", std::string(50'000, 'x')}});
    EXPECT_LE(std::filesystem::file_size(File()), AnalyticsFile::kMaxBytes);
    EXPECT_LE(std::filesystem::file_size(File("analytics.old.jsonl")), AnalyticsFile::kMaxBytes);
    EXPECT_NE(ReadWholeFile(File())->find(R"("n":39)"), std::string::npos);
}

TEST_F(AnalyticsTest, AGameMayLogItsExitWhileTheAppCloses) {
    class Game final : public Component {
        void OnDestroy() override { FirebaseAnalyticsManager::Instance()->LogExitGame("bath_exit", "Soap"); }
    };
    FirebaseAnalyticsManager::Instance();
    SceneObject::Create("game").Add<Game>();
    // Destroying the app runs the game's OnDestroy, so the event must still reach the file during
    // the shutdown.
    app.reset();
    EXPECT_THAT(ReadWholeFile(File()).value_or(""), HasSubstr("bath_exit"));
}

TEST_F(AnalyticsTest, APlaySessionCountsForegroundTimeAndIsSentOnceInTheNextRun) {
    PlaySessionTimeTracker::Instance();
    PlayThenLeave(3);
    // Time played before BeginMainPlaySession belongs to no session.
    EXPECT_FALSE(StoredSettings::HasKey("play_session_pending"));

    PlaySessionTimeTracker::Instance()->BeginMainPlaySession();
    PlayThenLeave(7);
    // Beginning again drops the 7 seconds counted so far. What follows is 30 + 30.5 = 60.5
    // seconds, sent as 60; the time scale of 0 does not stop the count.
    PlaySessionTimeTracker::Instance()->BeginMainPlaySession();
    Time::SetScale(0);
    PlayThenLeave(30);
    PlayThenLeave(30.5);

    Launch();
    PlaySessionTimeTracker::Instance()->TrySendPendingPlaySession();
    // The first call cleared the pending session, so this one sends nothing.
    PlaySessionTimeTracker::Instance()->TrySendPendingPlaySession();
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(play_session{"active_time_sec":60,"active_time_segment":"Playtime_A_60"})"));
    EXPECT_FALSE(StoredSettings::HasKey("play_session_active_time_sec"));
    // The upper limit belongs to its segment: 60 is still in A, 61 is the first in B.
    EXPECT_EQ(PlaySessionTimeTracker::GetActiveTimeSegmentLabel(61), "Playtime_B_120");
    EXPECT_EQ(PlaySessionTimeTracker::GetActiveTimeSegmentLabel(1801), "Playtime_J_upper1800");
}

TEST_F(AnalyticsTest, AnEmptyPlaySessionIsClearedUnsent) {
    PlaySessionTimeTracker::Instance()->PersistPendingSnapshot();
    PlaySessionTimeTracker::Instance()->TrySendPendingPlaySession();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // The default of -1 shows that the flag was set to 0, not just missing.
    EXPECT_EQ(StoredSettings::GetInt("play_session_pending", -1), 0);
}

}  // namespace
}  // namespace mibbo::services
