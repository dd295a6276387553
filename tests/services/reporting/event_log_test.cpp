/*
 * Sends event logs to the fake host and checks what arrives, what is kept in
 * send_failed_event.json and when it leaves that file. A record that isn't answered with 200 goes
 * into the file, newest first, and travels behind a later batch. Finish waits for a send to end,
 * while StartTask leaves it under way so that a test can step in. TakeBatches shows what the host
 * received and Stored what the file holds. Later tests cover start-up, background time, the device
 * type and the shortening of scene names.
 */
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/net/network.h"
#include "engine/storage/stored_settings.h"
#include "fake_host.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/core/app_settings.h"
#include "services/core/scene_name_helper.h"
#include "services/event_log/unsent_logs.h"
#include "services/event_log/velmora_log_sender.h"
#include "services/start_up.h"
#include "services/version_file/velmora_patcher_module.h"

namespace mibbo::services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using VelmoraLogSender::SendEventLog;

class EventLogTest : public FakeHostTest {
protected:
    std::filesystem::path FailedFile() const { return AppData("send_failed_event.json"); }

    /// The names in the file, with spaces between.
    std::string Stored() const {
        // A missing file gives an empty string, the same as an empty list.
        return Names(ReadJsonFile(FailedFile()).value_or(Json())["failed_event"], "name");
    }

    Json::Array TakeLogs() {
        Json::Array logs;
        // Cuts off the five characters of "data=" before parsing. Each taken request must
        // therefore be a log post; substr throws on a body shorter than that.
        for (const auto& request : TakeRequests()) logs.push_back(Json::Parse(request.body.substr(5))["log"]);
        return logs;
    }

    std::vector<std::string> TakeBatches() {
        std::vector<std::string> batches;
        for (const Json& log : TakeLogs()) batches.push_back(Names(log, "event"));
        return batches;
    }

    // The file calls an event's name "name" and the posted log calls it "event", hence the
    // parameter.
    static std::string Names(const Json& items, std::string_view member) {
        std::string names;
        for (const Json& item : items.Items()) names += (names.empty() ? "" : " ") + item[member].AsString();
        return names;
    }
};

TEST_F(EventLogTest, PostsUnescapedJsonWithTheDeviceFactsInOrder) {
    // Options count from the next launch, so the restart has to follow.
    options.locale = "ko_KR";
    Restart();
    Finish(SendEventLog(EventLogList{{"plain"}, {"rich", {{"text", "a&b=c"}, {"count", 3}}}}));

    const httplib::Request request = TakeRequests().at(0);
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    ASSERT_THAT(request.body, testing::StartsWith("data={"));
    // The JSON is parsed straight from the body, without undoing any escapes, although the content
    // type is that of a form. The text "a&b=c" must arrive as it is.
    const Json envelope = Json::Parse(request.body.substr(5));
    std::vector<std::string> members;
    for (const auto& [name, value] : envelope.Members()) members.push_back(name);
    EXPECT_THAT(members, ElementsAre("cms_id", "lang", "country", "timezone", "os", "os_ver", "id", "device",
                                     "app_ver", "app_id", "variant", "log"));
    EXPECT_EQ(envelope["lang"], "ko");
    EXPECT_EQ(envelope["country"], "kr");
    EXPECT_EQ(envelope["log"].Dump(),
              R"([{"event":"plain","time":"2027-03-10 10:00:00"},)"
              R"({"event":"rich","time":"2027-03-10 10:00:00","text":"a&b=c","count":3}])");
    EXPECT_FALSE(std::filesystem::exists(FailedFile()));
}

TEST_F(EventLogTest, WhatFailsFollowsTheNextBatchOnceWithItsOwnTime) {
    Network::SwitchOn(false);
    Finish(SendEventLog("offline", {{"n", 1}}));
    Network::SwitchOn(true);
    // A 204 is a success in HTTP, but here only 200 counts as received.
    AnswerWith(204);
    Finish(SendEventLog("not_200"));
    EXPECT_EQ(Stored(), "not_200 offline");

    options.now = "2027-03-11T08:00:00";
    Restart();
    // Throws away what the host has received so far, so that TakeLogs().at(0) is the batch of
    // "back".
    TakeRequests();
    AnswerWith(200);
    Finish(SendEventLog("back"));
    const Json log = TakeLogs().at(0);
    EXPECT_EQ(Names(log, "event"), "back not_200 offline");
    // The record keeps the time it was made, the day before, and its own parameters.
    EXPECT_EQ(log.At(2).Dump(), R"({"event":"offline","time":"2027-03-10 10:00:00","n":1})");
    EXPECT_FALSE(std::filesystem::exists(FailedFile()));
    Finish(SendEventLog("later"));
    // The batch was answered, so the old records must not travel a second time.
    EXPECT_THAT(TakeBatches(), ElementsAre("later"));
}

TEST_F(EventLogTest, StoredRecordsStayUntilAnsweredAndTravelInOneBatchOnly) {
    VelmoraLogSender::SaveFailedLog({{"old"}});
    AnswerWith(500);
    StartTask(SendEventLog("first"));
    // The first batch already carries "old", but the file keeps it until the host has answered.
    EXPECT_EQ(Stored(), "old");
    Finish(SendEventLog("second"));
    // The second send leaves "old" to the batch still under way. The two requests may reach the
    // host in either order.
    EXPECT_THAT(TakeBatches(), UnorderedElementsAre("first old", "second"));
    EXPECT_EQ(Stored(), "second first old");
}

TEST_F(EventLogTest, NeitherQuittingNorAStoppedRoutineLosesARecord) {
    AnswerWith(500);
    // Stopped straight after its start, the routine can't store the record itself any more; it
    // must still end up in the file.
    StartTask(SendEventLog("stopped")).Stop();
    Step(2);
    StartTask(SendEventLog("unanswered"));
    // The app goes while the host's answer is outstanding, and the file is read after that.
    app.reset();
    EXPECT_EQ(Stored(), "unanswered stopped");
}

TEST_F(EventLogTest, FramesGoOnWhileTheHostHangs) {
    // The host holds back its answers until TearDown lets go, so both routines must still be
    // running after two seconds of frames.
    SetHanging(true);
    Jobs::SetPatience({});  // As in the window.
    const RoutineHandle log = StartTask(SendEventLog("slow"));
    const RoutineHandle versionFile = StartTask(VelmoraPatcherModule::SetupPatcherModule());
    RunFor(2);
    EXPECT_TRUE(log.IsRunning() && versionFile.IsRunning());
}

TEST_F(EventLogTest, AnUnreadableFileIsSetAsideAndSendingGoesOn) {
    // JSON cut short, an object without the list, and a list whose entry is no record. Each is
    // moved aside unchanged, replacing the damaged file of the round before.
    for (const std::string damage : {"{\"failed_ev", "{}", R"({"failed_event": [7]})"}) {
        Restart();
        WriteWholeFile(FailedFile(), damage);
        Finish(SendEventLog("new"));
        EXPECT_THAT(TakeBatches(), ElementsAre("new"));
        EXPECT_EQ(ReadWholeFile(AppData("send_failed_event.json.damaged")), damage);
    }
}

TEST_F(EventLogTest, ALongBacklogLosesItsOldestAndGoesInSeveralBatches) {
    Launch();
    EventLogList backlog(UnsentLogs::kMostRecords, {"old"});
    // The list runs from newest to oldest, so the last record is the one to go when "newest" makes
    // one too many.
    backlog.back().name = "oldest";
    VelmoraLogSender::SaveFailedLog(backlog);
    Network::SwitchOn(false);
    Finish(SendEventLog("newest"));
    EXPECT_THAT(Stored(), testing::AllOf(testing::StartsWith("newest old"), testing::EndsWith(" old")));

    Network::SwitchOn(true);
    int batches = 0;
    // The limit of 20 ends the loop should the file never empty. Each send takes only a part of
    // the backlog with it.
    for (; batches < 20 && !Stored().empty(); ++batches) Finish(SendEventLog("online"));
    EXPECT_GT(batches, 1);
    EXPECT_EQ(Stored(), "");
}

TEST_F(EventLogTest, MutedItSendsNothingAndLeavesTheFile) {
    const auto settings = std::make_shared<VelmoraProjectAppSettings>();
    settings->MuteEventLog = true;
    VelmoraSettingAppInfomation::SetInstance(settings);
    VelmoraLogSender::SaveFailedLog({{"old"}});
    // While muted, the new event is neither sent nor stored, and the old record waits on.
    Finish(SendEventLog("dropped"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_EQ(Stored(), "old");
}

TEST_F(EventLogTest, TheFirstStartEverIsReportedOnceAndEachRunReportsTheLastOnesForegroundTime) {
    StartUp();
    RunFor(3.5);
    EXPECT_THAT(TakeBatches(), UnorderedElementsAre("start_app", "ubid"));
    // The time of the first start, 2027-03-10 10:00:00, written as digits only.
    EXPECT_EQ(StoredSettings::GetString("isFirstOpenAppTime"), "20270310100000");
    Application::SetFocus(false);
    RunFor(10);
    Application::SetFocus(true);
    RunFor(2);
    // With the network off, app_to_background can't be delivered as the run ends; it waits in the
    // file and follows the next run's start_app.
    Network::SwitchOn(false);

    Restart();
    StartUp();
    RunFor(1);
    const Json::Array logs = TakeLogs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(Names(logs[0], "event"), "start_app app_to_background");
    EXPECT_EQ(logs[1].At(0)["event"], "tts");
    // Foreground time is 3.5 + 2 = 5.5 seconds, reported as 5; the 10 seconds without focus are
    // left out.
    EXPECT_EQ(logs[1].At(0)["stime"], 5);
    EXPECT_EQ(StoredSettings::GetFloat("timechecker_time", -1), 0);
}

TEST_F(EventLogTest, GoingToTheBackgroundDuringAnAdSaysSoAndStoresItAtOnce) {
    StartUp();
    AdsManager::Instance()->InitializeAds();
    RunFor(0.5);
    AdsManager::Instance()->ShowInterstitialAd({});
    Application::SetPaused(true);
    // Read before any further frame: the record must be on disk as soon as the app is paused. The
    // steps after it deliver the record and empty the file.
    EXPECT_EQ(ReadJsonFile(FailedFile()).value()["failed_event"].At(0)["data"]["last_context"], "ad");
    Step(3);
    EXPECT_EQ(Stored(), "");
}

TEST_F(EventLogTest, APropTouchGoesToBothLogsOrToNeither) {
    StartUp();
    Step(3);
    TakeRequests();
    // A touch without its room or its prop is dropped by both logs; only the complete third one
    // reaches them.
    FirebaseAnalyticsManager::Instance()->LogPropTouch("", "toaster");
    FirebaseAnalyticsManager::Instance()->LogPropTouch("kitchen", "");
    FirebaseAnalyticsManager::Instance()->LogPropTouch("kitchen", "toaster");
    Step(2);
    EXPECT_THAT(TakeBatches(), ElementsAre("prop_touch"));
    EXPECT_THAT(TakeTraced("event"), ElementsAre("prop_touch"));
}

TEST_F(EventLogTest, TheScreensShapeDecidesTheDeviceTypeOnceARun) {
    // The longer side divided by the shorter gives about 1.67, 1.33 and 1.43; only the squarest,
    // 1.33, is a tablet.
    const std::pair<IVec2, std::string> screens[] = {
        {{2000, 1200}, "_phone"}, {{2048, 1536}, "_tablet"}, {{1000, 700}, "_phone"}};
    for (const auto& [size, ending] : screens) {
        options.size = size;
        Restart();
        EXPECT_THAT(VelmoraSettingAppInfomation::GetPatcherUrl(),
                    testing::EndsWith("/app/version/mibbo" + ending));
    }
    // The type was settled for this run at 1000 by 700, so a tablet-shaped window no longer
    // changes it.
    Screen::SetWindowSize({2048, 1536});
    EXPECT_EQ(VelmoraSettingAppInfomation::GetdeviceType(), DeviceType::Phone);
}

TEST(SceneNameHelperTest, ShortensNames) {
    // Each case holds the scene's name, the game key and the expected result. The key is added
    // only for GamePlayer. "Ingame" counts in any case but must be a whole part between
    // underscores, so MyIngameX does not make a game; there only "_Scene" is dropped.
    const std::array<std::string_view, 3> cases[] = {
        {" ", "Egg", "Unknown"},
        {"LivingRoom_Space_Scene", "Egg", "LivingRoom"},
        {"GamePlayer", "Egg", "Game_Egg"},
        {"GamePlayer", "", "Game"},
        {"Kitchen_InGame_Washing_Scene", "", "Game_WashingDishes"},
        {"BabyRoom_Ingame_Costume_Scene", "", "Game_DressUp"},
        {"Yard_scene_Ingame_ToycarWash", "", "Game_ToyCarWash"},
        {"LivingRoom_Ingame_Organizing_Crayon_Scene", "", "Game_Organizing_Crayon"},
        {"LivingRoom_Ingame_Organizing", "", "Game_Organizing"},
        {"Kitchen_Ingame", "", "Game_Unknown"},
        {"Kitchen_MyIngameX_Cooking_Scene", "", "Kitchen_MyIngameX_Cooking"},
    };
    for (const auto& [raw, key, expected] : cases) EXPECT_EQ(SceneNameHelper::Normalize(raw, key), expected);
}

}  // namespace
}  // namespace mibbo::services
