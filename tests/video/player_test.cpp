/*
 * Plays short films that are made on the spot and served by the test's host, and checks what the
 * player sends, shows and reports until the app is back in the scene it came from. Open stores a
 * playlist in the playback context, loads the player scene and keeps its player for the checks
 * that follow. As the film lasts five seconds, the thresholds fall at known times: thirty percent
 * at 1.5 seconds and half at 2.5.
 */
#include "engine/input/input.h"
#include "engine/storage/stored_settings.h"
#include "platform/overlay/toasts.h"
#include "services/ads/ads_manager.h"
#include "shell/transition/transition_manager.h"
#include "support/media.h"
#include "video/playback/video_events.h"
#include "video/playback/video_playback_context.h"
#include "video/player/media_player_ui.h"
#include "video/video_host_test.h"

namespace mibbo::video {
namespace {

using testing::ElementsAre;

constexpr char kReturnScene[] = "InterfaceKit";

class Player : public VideoHostTest {
protected:
    void SetUp() override {
        VideoHostTest::SetUp();
        const std::string segment = MakeMedia(
            "-f lavfi -i color=s=64x36:r=10:d=5 -f lavfi -i sine=d=5 -c:v libx264 -g 10 -pix_fmt yuv420p "
            "-c:a aac",
            folder.path / "film.ts");
        Serve("/film.ts", segment);
        const std::string head = "#EXTM3U\n#EXT-X-TARGETDURATION:5\n#EXTINF:5,\nfilm.ts\n";
        Serve("/film.m3u8", head + "#EXT-X-ENDLIST\n");
        // The first of four segments exists and the other three give a 404, so this film starts
        // and then fails five seconds into twenty.
        Serve("/cut.m3u8",
              head + "#EXTINF:5,\ngone.ts\n#EXTINF:5,\ngone.ts\n#EXTINF:5,\ngone.ts\n#EXT-X-ENDLIST\n");
        services::AdsManager::Instance()->InitializeAds();
        StartLongLivedObjects();
    }

    // Key pair and signature are set even for an unsigned film, so an empty policy alone has to
    // keep the cookie off.
    VideoPlaylistItem Film(std::string title, std::string policy = {}) const {
        return {.title = std::move(title), .address = {origin + "/film.m3u8", std::move(policy), "k", "s"}};
    }

    void Open(VideoPlaybackContext::Items playlist) {
        VideoPlaybackContext::GetOrCreate().SetupVideoZonePlaylist(std::move(playlist), 0, kReturnScene);
        // Drops what was traced earlier, so that the events taken later belong to this playlist.
        Trace::Take();
        const SceneLoad load = Scenes::Load("VideoPlayer");
        ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
        player = Scenes::Find("MediaPlayer")->Get<VideoPlayer>();
        RunFor(0.4);
    }

    /// Brings the controls back first, without touching anything.
    void Press(const std::string& control) {
        Input::Submit(Input::WheelEvent{1});
        RunFor(0.15);
        Tap(control);
    }

    static std::vector<std::string> TakeFilmEvents() {
        std::vector<std::string> events;
        for (const Json& entry : Trace::Take()) {
            if (entry["kind"].AsString() == "event" && entry["name"].AsString().starts_with("video_"))
                events.push_back(entry["name"].AsString() + " " + entry["params"]["video_title"].AsString());
        }
        return events;
    }

    static bool IsAdUp() { return static_cast<bool>(Scenes::Find("btn_close")); }
    // The scene's name can change while the transition's mask still covers it, so both are
    // awaited, for at most 20 seconds.
    static bool ComesBack() {
        return RunUntil(
            [] {
                return Scenes::CurrentName() == kReturnScene &&
                       !shell::TransitionManager::Instance()->IsMaskShowing();
            },
            20);
    }

    Ref<VideoPlayer> player;
};

TEST_F(Player, EachFilmSendsItsOwnCookieOrNone) {
    Open({Film("signed", "p"), Film("plain")});
    // "/film" matches the playlist and the segment alike, and both need the cookie. Taking them
    // also clears the record before the second film.
    const auto signedRequests = TakeRequests("/film");
    ASSERT_GE(signedRequests.size(), 2u);
    for (const auto& request : signedRequests) {
        EXPECT_EQ(request.get_header_value("Cookie"),
                  "CloudFront-Policy=p;CloudFront-Key-Pair-Id=k;CloudFront-Signature=s");
        EXPECT_THAT(request.get_header_value("User-Agent"), testing::StartsWith("Mozilla/5.0"));
    }

    Tap("btn_next");
    RunFor(0.2);
    const auto plainRequests = TakeRequests("/film");
    ASSERT_GE(plainRequests.size(), 2u);
    for (const auto& request : plainRequests) EXPECT_FALSE(request.has_header("Cookie"));
}

TEST_F(Player, APauseFadesNeverFailsAndIsNotCarriedToTheNextFilm) {
    Open({Film("a"), Film("b")});
    Scenes::Find<MediaPlayerUI>()->ChangeAudioVolume(-0.4f);
    Tap("btn_pause");
    // Six steps in, the pause is still fading: the volume has fallen below the chosen 0.6, but
    // playback goes on.
    Step(6);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_THAT(player->volume, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    // Buffering reported during a pause must not count as a failure, even when five seconds pass.
    player->onEvent.Emit(VideoEvent::StartedBuffering);
    RunFor(5);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_TRUE(Scenes::Find("btn_play"));
    EXPECT_FALSE(Scenes::Find("Controls")) << "they have faded";
    EXPECT_FALSE(platform::Toasts::Current());

    Press("btn_next");
    RunFor(0.6);
    EXPECT_TRUE(player->IsPlaying());
    // The faded volume is not kept: the next film plays at 1 - 0.4 = 0.6 again.
    EXPECT_FLOAT_EQ(player->volume, 0.6f);
    EXPECT_FALSE(Scenes::Find("btn_play"));
    EXPECT_THAT(TakeFilmEvents(), ElementsAre("video_play a", "video_under50 a", "video_play b"));
}

TEST_F(Player, APlaylistGoesRoundButASingleEntryStops) {
    int watched = 0;
    VideoEvents::FilmWatched().Connect([&] { ++watched; });
    Open({Film("a"), Film("b")});
    // With the 0.4 seconds in Open this makes 10.9: two films of five seconds and the start of the
    // first one again.
    RunFor(10.5);
    EXPECT_THAT(TakeFilmEvents(),
                ElementsAre("video_play a", "video_upper50 a", "video_complete a", "video_play b",
                            "video_upper50 b", "video_complete b", "video_play a"));
    EXPECT_EQ(watched, 2);

    Open({Film("only")});
    RunFor(10);
    EXPECT_TRUE(player->HasEnded());
    EXPECT_EQ(watched, 3);
    Tap("btn_play");
    RunFor(1);
    EXPECT_NEAR(player->Position(), 1, 0.2);
}

TEST_F(Player, TheAdComesOnlyAfterThirtyPercent) {
    Open({Film("a")});
    // 1.3 of 5 seconds is 26 percent, so going back leads straight to the return scene; the 1.55
    // further down is 31 percent.
    ASSERT_TRUE(RunUntil([&] { return player->Position() > 1.3; }));
    Tap("btn_back");
    EXPECT_TRUE(ComesBack());
    EXPECT_THAT(TakeFilmEvents(), ElementsAre("video_play a", "video_under50 a"));

    Open({Film("a"), Film("b")});
    ASSERT_TRUE(RunUntil([&] { return player->Position() > 1.55; }));
    Press("btn_next");
    RunFor(8);
    ASSERT_TRUE(IsAdUp());
    EXPECT_TRUE(player->IsPaused());
    Tap("btn_close");
    RunFor(1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_THAT(TakeFilmEvents(), ElementsAre("video_play a", "video_under50 a", "video_play b"));
}

TEST_F(Player, AFilmThatWillNotPlayGivesTheToastAndReturns) {
    int watched = 0;
    VideoEvents::FilmWatched().Connect([&] { ++watched; });
    for (const std::string& url : {std::string(), origin + "/missing.m3u8", origin + "/cut.m3u8"}) {
        Open({{.address = {url, "", "", ""}}});
        EXPECT_TRUE(ComesBack()) << url;
        EXPECT_EQ(TakeTraced("toast").size(), 1u) << url;
        RunFor(5);
    }
    // Not even the film that had its first segment counts as watched.
    EXPECT_EQ(watched, 0);
}

TEST_F(Player, AHostThatNeverAnswersGivesTheToastToo) {
    // It listens, so connecting succeeds, but nothing ever accepts.
    httplib::Server silent;
    const int port = silent.bind_to_any_port("127.0.0.1");
    Open({Film("a"), {.address = {fmt::format("http://127.0.0.1:{}/film.m3u8", port), "", "", ""}}});
    // Shortened only after the first film is up, so that its loading is not held to 200
    // milliseconds.
    Jobs::SetPatience(std::chrono::milliseconds(200));
    Tap("btn_next");
    // An expectation rather than an assertion, so that the patience is raised again on the next
    // line even when no toast comes.
    EXPECT_TRUE(RunUntil([] { return platform::Toasts::Current() != nullptr; }, 4));
    Jobs::SetPatience(std::chrono::seconds(30));
    EXPECT_TRUE(ComesBack());
}

TEST_F(Player, OffersAndShowsTheSubtitlesOfAStreamThatHasThem) {
    Serve("/master.m3u8",
          "#EXTM3U\n#EXT-X-MEDIA:TYPE=SUBTITLES,GROUP-ID=\"t\",NAME=\"en\",URI=\"words/en.m3u8\"\n"
          "#EXT-X-STREAM-INF:BANDWIDTH=1000,SUBTITLES=\"t\"\nfilm.m3u8\n");
    // The file entry must be passed over, which leaves two requests: this playlist and 0.vtt.
    Serve("/words/en.m3u8", "#EXTM3U\n#EXTINF:1,\nfile:///etc/hostname\n#EXTINF:4,\n0.vtt\n#EXT-X-ENDLIST\n");
    Serve("/words/0.vtt",
          "WEBVTT\r\n\r\nfirst\r\n00:00.000 --> 00:02.000 line:90%\r\n<v Mum>Ducks &amp;\r\n<i>frogs</i>\r\n"
          "\r\n00:00:03.000 --> 00:00:04.500\r\nBye\r\n");
    Open({{.address = {origin + "/master.m3u8", "p", "k", "s"}}, Film("without")});
    // A reference to the live text, so each check below reads what is shown at that moment.
    const std::string& shown = Scenes::Find("txt_subtitles")->Get<Text>()->text;
    EXPECT_EQ(shown, "");

    Press("btn_subtitles");
    // The cues run from 0 to 2 and from 3 to 4.5 seconds, so 1.5 falls in the first, 2.5 in the
    // gap and 3.5 in the second. The cue's name, its line setting and its tags must not reach the
    // text.
    for (const auto& [seconds, text] : {std::pair{1.5, "Ducks &\nfrogs"}, {2.5, ""}, {3.5, "Bye"}}) {
        ASSERT_TRUE(RunUntil([&] { return player->Position() > seconds; }));
        EXPECT_EQ(shown, text);
    }
    const auto requests = TakeRequests("/words/");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests.back().has_header("Cookie"));

    // From 3.5 seconds this runs past the end at five and into the second film, which has no
    // subtitles.
    RunFor(2.5);
    EXPECT_EQ(shown, "");
    EXPECT_FALSE(Scenes::Find("btn_subtitles", Inactive::Include)->IsActiveSelf());
}

TEST_F(Player, AStartByIndexRemembersTheSceneToGoBackTo) {
    Open({Film("a")});
    Scenes::Find<HandleUI>()->MoveToContextReturnScene();
    ASSERT_TRUE(ComesBack());

    SceneObject::Create("button").Add<HandleUI>().PlayVideo(4);
    EXPECT_EQ(StoredSettings::GetInt("LegacyVideoIndex"), 4);
    EXPECT_EQ(StoredSettings::GetString("VideoSource"), "Legacy");
    // Without the context, the new scene has only the stored index and source to start from.
    VideoPlaybackContext::ClearIfAny();
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "VideoPlayer"; }));
    RunFor(1);
    Scenes::Find<HandleUI>()->MoveToPrevScene();
    EXPECT_TRUE(ComesBack());
}

TEST(PlayerClock, ShowsHoursOnlyWhenThereAreSome) {
    // The fraction is cut off, not rounded: 65.9 gives 1 minute and 5 seconds. 3725 is 3600 + 2 *
    // 60 + 5, and its hours get no leading zero.
    EXPECT_EQ(FormatTime(65.9), "01:05");
    EXPECT_EQ(FormatTime(3725), "1:02:05");
}

}  // namespace
}  // namespace mibbo::video
