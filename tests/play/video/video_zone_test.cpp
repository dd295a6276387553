/*
 * Plays films in the video zone against a service that the test itself owns, over a site made in a
 * temporary folder; the last test uses the shipped films instead. Owning the service lets a test
 * delete a segment, move the service's clock or stop it while the program runs. The tests open the
 * zone from the tablet or tap the television, play an item and check that leaving the player leads
 * back to the same room.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "backend/local_service.h"
#include "backend/server/loopback_server.h"
#include "engine/render/bitmap.h"
#include "support/media.h"
#include "support/playthrough.h"
#include "support/slow_connections.h"

namespace mibbo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

constexpr char kLivingRoom[] = "LivingRoom_Space_Scene";

// {language} gives way to the language in use, so "one {language}" shows as "one ja". SetUp writes
// no gone.png, so the second episode has a picture that cannot be fetched. The objectKeys entry is
// what lets the living room's television play film 21.
constexpr char kCatalogue[] = R"({
  "series": [{"id": 1, "title": {"en": "Ducks", "ja": "あひる"}, "thumbnail": "picture.png", "episodes": [
    {"id": 11, "title": "one {language}", "thumbnail": "picture.png", "stream": "film/index.m3u8"},
    {"id": 12, "title": "two {language}", "thumbnail": "gone.png", "stream": "film/index.m3u8"}]}],
  "singles": [{"id": 21, "title": "paws {language}", "thumbnail": "picture.png", "stream": "film/index.m3u8",
               "objectKeys": ["livingroom_tv"]}]})";

/// The real service over a small site, so that the test can move its clock, take files away and stop it.
class VideoZonePlay : public Playthrough {
protected:
    void SetUp() override {
        std::filesystem::create_directories(film);
        // At 10 frames a second, a key frame every 20 frames allows a cut every 2 seconds, as
        // hls_time asks. The 20 seconds thus fall into short segments, and index2.ts, which a test
        // removes, holds about seconds 4 to 6.
        MakeMedia(
            "-f lavfi -i color=s=64x36:r=10:d=20 -f lavfi -i sine=d=20 -c:v libx264 -g 20 -pix_fmt yuv420p "
            "-c:a aac -hls_time 2 -hls_playlist_type vod",
            film / "index.m3u8");
        // Each temporary stream closes at the end of its statement, so the files are complete
        // before the service is made.
        std::ofstream(site.path / "video/catalogue.json") << kCatalogue;
        std::ofstream(site.path / "picture.png") << Bitmap(16, 9, {255, 0, 0, 255}).EncodePng();
        service.emplace(backend::ServiceOptions{.dataFolder = site.path / "state",
                                                .siteFolder = site.path,
                                                .unixSeconds = [this] { return serviceSeconds.load(); }});
    }

    void Enter(const std::string& room, std::vector<std::string> options = {}) {
        options.insert(options.end(),
                       {"--scene", room, "--service", service->Origin(), "--pref", "EndedLoginRewardKey=1"});
        Start(options);
        Do("until idle\nwait 0.5");
    }

    void OpenZone() { Do("tap btn_tablet\nwait 1\ntap btn_video\nuntil active btn_language\nwait 0.6"); }
    void Play(const std::string& item) { Do("tap " + item + "\nuntil scene VideoPlayer\nuntil idle"); }
    void AwaitRoom(const std::string& room) { Do("until scene " + room + "\nuntil idle\nwait 0.6"); }

    TemporaryFolder site;
    const std::filesystem::path film = site.path / "video/streams/film";
    std::atomic<int64_t> serviceSeconds = backend::RealUnixSeconds();
    // Declared last so that it is destroyed first: its clock reads serviceSeconds, and its folders
    // lie in site.
    std::optional<backend::LocalService> service;
};

TEST_F(VideoZonePlay, AnEpisodeInAnotherLanguageIsPausedSoughtSkippedAndLeftForItsList) {
    Enter(kLivingRoom);
    OpenZone();
    Do("tap btn_language\ntap btn_ja\nwait 0.6\ntap SeriesItem_1\nuntil active EpisodeItem_1\nwait 0.5");
    Play("EpisodeItem_1");
    EXPECT_THAT(TracedNames("video"), ElementsAre(EndsWith("/film/index.m3u8")))
        << "it plays as the mask opens";
    EXPECT_EQ(TextOf("txt_title"), "one ja");
    EXPECT_EQ(TextOf("txt_developer"), "");

    Do("tap btn_pause\nwait 4");
    EXPECT_EQ(TextOf("txt_time"), "00:00");
    Do("tap btn_play\nwait 0.2\ndrag 0.3 Timeline/track/handle 660,650\nwait 1");
    // Only about a second and a half was waited since play, so 00:11 can come only from the drag.
    EXPECT_EQ(TextOf("txt_time"), "00:11");

    Do("tap btn_next\nuntil active btn_close\nwait 6\ntap btn_close\nwait 1");
    EXPECT_EQ(TextOf("txt_title"), "two ja");
    EXPECT_EQ(TextOf("txt_time"), "00:00");

    Do("tap btn_back");
    AwaitRoom(kLivingRoom);
    EXPECT_EQ(TextOf("EpisodeItem_2/frame/title"), "two ja");
    Do("tap btn_back");
    EXPECT_EQ(TextOf("SeriesItem_1/top/frame/title"), "あひる");
    Do("tap btn_home");
    const Vec3 before = Position("Player_mibbo");
    Do("drag 0.5 Joystick 400,600");
    EXPECT_NE(Position("Player_mibbo"), before);
}

TEST_F(VideoZonePlay, BackRightAfterChoosingAnEpisodeDoesNotLoseIt) {
    Enter("Kitchen_Space_Scene");
    OpenZone();
    // There is no wait between the last two taps, so back arrives while the choice is still under
    // way, and the choice must win.
    Do("tap SeriesItem_1\nuntil active EpisodeItem_1\nwait 0.5\ntap EpisodeItem_1\ntap btn_back");
    Do("until scene VideoPlayer\nuntil idle");
    EXPECT_EQ(TextOf("txt_title"), "one en");
}

TEST_F(VideoZonePlay, EveryRoomReopensTheZoneAfterASingleFilm) {
    for (const char* room : {kLivingRoom, "Kitchen_Space_Scene", "BathRoom_Space_Scene",
                             "BabyRoom_Space_Scene", "Hallway_Space_Scene", "Yard_Space_Scene"}) {
        SCOPED_TRACE(room);
        Enter(room);
        OpenZone();
        Play("VideoItem_21");
        Do("tap btn_back");
        AwaitRoom(room);
        EXPECT_TRUE(IsActive("VideoItem_21"));
        EXPECT_FALSE(IsActive("EpisodeScrollView"));
        Do("tap btn_home\nuntil gone btn_language 1");
    }
}

TEST_F(VideoZonePlay, TheTelevisionsFilmEndsInTheRoomAndCountsForTheMission) {
    const Json board =
        Json::Parse(R"({"lastResetDate": "2027-03-10", "allMissionsCompleted": false, "rewardClaimed": false,
        "activeMissions": [{"missionId": "film", "currentProgress": 0, "targetCount": 1, "isCompleted": false}]})");
    Enter(kLivingRoom, {"--locale", "pt_BR", "--pref", "DailyMissionSaveData=" + Json(board.Dump()).Dump()});
    // Walking first takes Mibbo away from the starting spot, so a return to this place cannot be
    // mistaken for a fresh entry.
    Do("drag 1 Joystick 0,600\nwait 1");
    const Vec3 before = Position("Player_mibbo");
    Play("pr_livingroom_tv");
    EXPECT_EQ(TextOf("txt_title"), "paws pt");
    EXPECT_FALSE(IsActive("btn_next"));

    Do("until event video_complete\nuntil active btn_close\nwait 6\ntap btn_close");
    AwaitRoom(kLivingRoom);
    EXPECT_FALSE(IsActive("btn_language"));
    EXPECT_LT(glm::distance(Position("Player_mibbo"), before), 0.2f);
    EXPECT_TRUE(
        Json::Parse(Pref("DailyMissionSaveData").AsString())["activeMissions"].At(0)["isCompleted"].AsBool());
}

TEST_F(VideoZonePlay, ACutStreamAnExpiredSignatureAndAStoppedServiceAllLeaveAWayBack) {
    Enter(kLivingRoom);
    OpenZone();
    // The playlist and the first segments remain, so the film can start and then breaks off on the
    // way.
    std::filesystem::remove(film / "index2.ts");
    Play("VideoItem_21");
    AwaitRoom(kLivingRoom);
    EXPECT_THAT(TracedNames("toast"), ElementsAre("The video cannot be played right now."));
    EXPECT_THAT(TracedNames("video"), Contains(EndsWith(".m3u8")));

    // 31 days are 2,678,400 seconds. This moves the service's clock alone, not the program's.
    serviceSeconds += 31 * 24 * 60 * 60;
    Play("VideoItem_21");
    service.reset();
    AwaitRoom(kLivingRoom);
    // Both counts concern the second try alone: the first already traced a toast and a stream, so
    // a running total could not give one and none.
    EXPECT_EQ(Traced("toast").size(), 1u);
    EXPECT_EQ(Traced("video").size(), 0u);

    // With the service gone the list cannot be fetched again, yet the zone must not hang in
    // loading, and home must still close it.
    EXPECT_FALSE(IsActive("VideoItem_21"));
    EXPECT_FALSE(IsActive("loading"));
    Do("tap btn_home\nuntil gone btn_language 1");
}

TEST_F(VideoZonePlay, TheListOpensWhileSlowConnectionsHoldOn) {
    Enter(kLivingRoom);
    // Two connections more than there are workers, so that one worker held by each would leave
    // none for the list. The object is named to keep the connections open to the end of the test;
    // an unnamed one would be gone before OpenZone.
    const SlowConnections slow(service->Origin(), backend::LoopbackServer::kWorkerCount + 2);
    OpenZone();
    Do("until active SeriesItem_1 10");
    EXPECT_EQ(TextOf("SeriesItem_1/top/frame/title"), "Ducks");
    EXPECT_THAT(TracedNames("http"), Contains(EndsWith("/picture.png")));
}

using ShippedFilms = Playthrough;

TEST_F(ShippedFilms, TheListsShowTheirPicturesAndAnEpisodePlays) {
    Start({"--scene", kLivingRoom, "--pref", "EndedLoginRewardKey=1"});
    Do("until idle\ntap btn_tablet\nwait 1\ntap btn_video\nwait 1\ntap SeriesItem_1\nwait 1");
    int pictures = 0;
    for (const Json& request : Traced("http")) {
        if (request["name"].AsString().find("/video/") == std::string::npos) continue;
        ++pictures;
        EXPECT_EQ(request["status"].AsInt(), 200) << request["name"].AsString();
    }
    // Without this, a run with no /video/ request at all would pass the status checks above.
    EXPECT_GE(pictures, 4);
    Do("tap EpisodeItem_1\nuntil event video_complete 40");
}

}  // namespace
}  // namespace mibbo
