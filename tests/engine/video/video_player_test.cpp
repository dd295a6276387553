/*
 * Plays generated films through VideoPlayer, from memory and as HLS streams from a local HTTP
 * server, and checks pictures, sound, events, memory use and refusals. The film encodes each
 * picture's number in its brightness, so Picture can tell from one pixel which one is on show. The
 * fixture's server runs on its own threads, refuses requests without the right cookie and notes
 * the service key each one carried. Events pile up in one list that TakeEvents empties, so each
 * check sees just what happened since the last take. EveryOrigin repeats its tests for a clip and
 * for both kinds of stream segment.
 */
#include "engine/video/video_player.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <malloc.h>

#include <cstring>
#include <fstream>
#include <future>
#include <map>
#include <set>

#include "engine/net/service_key.h"
#include "support/engine_test.h"
#include "support/media.h"

namespace mibbo {
namespace {

using enum VideoEvent;
using testing::ElementsAre;
using testing::HasSubstr;

/// Six seconds at ten pictures a second, each a brighter grey, with one beep at three seconds.
constexpr const char* kFilm =
    "-f lavfi -i 'nullsrc=s=100x50:r=10:d=6,geq=20+3*N:128:128' "
    "-f lavfi -i \"aevalsrc='0.5*sin(2000*t)*between(t,3,3.3)':s=48000:d=6\" "
    "-c:v libx264 -pix_fmt yuv420p -crf 5 -g 20 -sc_threshold 0 -c:a aac";

/// What the program holds from the allocator.
double HeldMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and are counted in hblkhd, not in uordblks, so both are
    // needed.
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Whether the allocator says what it holds, as the sanitizers' allocator does not.
bool HeapIsMeasured() {
    // Eight megabytes are taken and more than seven must show up, which leaves room for other
    // threads to free a little meanwhile.
    constexpr std::size_t kBytes = 8 << 20;
    const double before = HeldMegabytes();
    const auto block = std::make_unique<char[]>(kBytes);
    std::memset(block.get(), 1, kBytes);
    // So that the compiler keeps the block.
    asm volatile("" : : "r"(block.get()) : "memory");
    return HeldMegabytes() - before > 7;
}

class VideoTest : public EngineTest {
protected:
    VideoTest() {
        // Connected before any test adds its own listener, which AListenerMayStartTheNextVideo
        // builds on.
        player.onEvent.Connect([this](VideoEvent event) { events.push_back(event); });
        server.set_mount_point("/", folder.path);
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            // Holds the request until the test ends. It waits before taking the mutex, or each
            // other request would be stuck behind it.
            if (request.path == "/silent.m3u8") testEnded.wait();
            {
                const std::scoped_lock lock(mutex);
                // A request without the header yields an empty string, which goes into the set as
                // well; so one request that lacked the key leaves a trace.
                keysSeen[request.get_header_value("Host").starts_with("localhost")].insert(
                    request.get_header_value(std::string(ServiceKey::kHeader).c_str()));
            }
            // Unhandled passes the request on to the mounted folder, where a missing file becomes
            // a 404. A wrong cookie ends here with 403.
            if (request.get_header_value("Cookie") == "key=1")
                return httplib::Server::HandlerResponse::Unhandled;
            response.status = 403;
            return httplib::Server::HandlerResponse::Handled;
        });
        origin = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~VideoTest() override {
        // Must come first: a handler still waiting for this would keep the server's workers busy,
        // and the join below would never return.
        endTest.set_value();
        server.stop();
        serving.join();
    }

    void MakeStream(std::string_view segments = "mpegts") {
        MakeMedia(fmt::format("{} -hls_time 2 -hls_playlist_type vod -hls_segment_type {}", kFilm, segments),
                  folder.path / "film.m3u8");
    }

    void SetStream(const std::string& name = "film.m3u8") {
        player.SetUrl(origin + name, {{"Cookie", "key=1"}});
    }

    /// The number of the picture on show, by its last pixel.
    int Picture() const {
        // Turns the full-range grey back into video luma and then into a number. Picture 12 has
        // luma 56 and shows as about 46: 46 * 219 / 255 + 16 is 55.5, less 20 and over 3 is 11.8,
        // and with 0.2 it rounds to 12. The 0.2 makes room for values that come out too dark, by
        // up to two steps of luma.
        const auto pixels = player.GetTexture()->Pixels();
        return int(std::lround((pixels[pixels.size() - 3] * 219 / 255.0 + 16 - 20) / 3 + 0.2));
    }

    std::vector<VideoEvent> TakeEvents() { return std::exchange(events, {}); }

    TemporaryFolder folder;
    httplib::Server server;
    std::promise<void> endTest;
    std::shared_future<void> testEnded = endTest.get_future();
    std::thread serving;
    std::string origin;
    VideoPlayer& player = SceneObject::Create("screen").Add<VideoPlayer>();
    std::vector<VideoEvent> events;
    std::mutex mutex;
    /// By whether the request was for localhost rather than 127.0.0.1.
    std::map<bool, std::set<std::string>> keysSeen;
};

// The parameter is "clip" for a film held in memory, or else the segment type handed to
// MakeStream. It also becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
class EveryOrigin : public VideoTest, public testing::WithParamInterface<std::string> {
protected:
    EveryOrigin() {
        if (GetParam() == "clip") {
            player.SetClip(VideoClip::Decode({"film", MakeMedia(kFilm, folder.path / "film.mp4")}));
        } else {
            MakeStream(GetParam());
            SetStream();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryOrigin, testing::Values("clip", "mpegts", "fmp4"),
                         [](auto info) { return info.param; });

TEST_P(EveryOrigin, PlaysPausesAndSeeksInStepWithTheGame) {
    player.Prepare();
    RunFor(1);
    ASSERT_THAT(TakeEvents(), ElementsAre(Prepared)) << player.Error();
    EXPECT_NEAR(player.Length(), 6, 0.1);
    EXPECT_EQ(Picture(), 0);

    player.Play();
    RunFor(1.25);
    // Picture 12 is on show from 1.2 to 1.3 seconds.
    EXPECT_EQ(Picture(), 12);
    player.Pause();
    RunFor(1);
    EXPECT_NEAR(player.Position(), 1.25, 1e-6);

    for (const double seconds : {5.35, 2.0, 0.0, 3.95}) {
        // Two seeks without a step between them: the later one must win.
        player.Seek(1);
        player.Seek(seconds);
        Step();
        // The number is cut, not rounded: 5.35 seconds lies within picture 53, and 3.95 within
        // picture 39.
        EXPECT_EQ(Picture(), int(seconds * 10)) << player.Error();
    }
    TakeEvents();

    player.Play();
    // The last seek left the film at 3.95, so two seconds lead to 5.95, just short of the end, and
    // the next 0.2 go past it. Going on after a pause gives no second Started.
    RunFor(2);
    EXPECT_TRUE(player.IsPlaying());
    RunFor(0.2);
    EXPECT_THAT(TakeEvents(), ElementsAre(Ended));
    EXPECT_EQ(Picture(), 59);

    player.Play();
    RunFor(0.15);
    EXPECT_EQ(Picture(), 1) << "after the end it plays from the start";
    player.Seek(100);
    RunFor(0.2);
    EXPECT_TRUE(player.HasEnded()) << player.Error();
}

TEST_P(EveryOrigin, StillsShowThePictureSoughtWithoutSoundAtHalfTheSize) {
    player.stills = true;
    player.Prepare();
    RunFor(0.5);
    EXPECT_FALSE(player.Info().hasSound) << player.Error();
    ASSERT_TRUE(player.GetTexture());
    // The film is 100 by 50.
    EXPECT_EQ(player.GetTexture()->Width(), 50);
    EXPECT_EQ(player.GetTexture()->Height(), 25);
    for (const double seconds : {5.35, 2.0, 0.0, 3.95}) {
        player.Seek(seconds);
        Step();
        EXPECT_EQ(Picture(), int(seconds * 10)) << player.Error();
    }
}

TEST_P(EveryOrigin, SoundsWithItsPictureAlsoAfterASeek) {
    AudioDevice::OpenLoopback();
    player.volume = 0.5f;
    player.Play();
    for (int pass = 0; pass < 2; ++pass) {
        // Listen is what moves time on here. Up to 2.94 seconds, and while a seek is under way,
        // nothing louder than 0.05 may be heard; the second pass begins at 2.5.
        while (player.IsSeeking() || player.Position() < 2.94) {
            ASSERT_LT(PeakOf(Listen(1 / 60.0)), 0.05) << player.Position();
            ASSERT_EQ(player.Error(), "");
        }
        // From about 2.94 to 3.06 seconds, which takes in the start of the beep at 3. Picture and
        // sound that drift apart by much more would miss it.
        EXPECT_NEAR(PeakOf(Listen(0.12)), 0.18, 0.04);
        player.Pause();
        Listen(0.05);
        player.Seek(2.5);
        player.Play();
    }
}

TEST_F(VideoTest, ASeekLetsGoOfAllThatWasReadBeforeItAndStillsReadLittle) {
    // A picture of 640 by 400 takes 1,024,000 bytes at four bytes a pixel. The film lasts 40
    // seconds so that reading 12 seconds ahead from 20 does not run into its end.
    if (!HeapIsMeasured()) GTEST_SKIP() << "this allocator does not say what it holds";
    // Pictures of a megabyte each, so that what the video reads ahead stands out from the rest of the heap.
    const auto clip =
        VideoClip::Decode({"long", MakeMedia("-f lavfi -i nullsrc=s=640x400:r=10:d=40 -f lavfi -i sine=d=40 "
                                             "-c:v libx264 -preset ultrafast -g 20 -pix_fmt yuv420p -c:a aac",
                                             folder.path / "long.mp4")});
    // Once it has read as far ahead as it may, and decoded what pictures it keeps ready.
    const auto settledHeld = [&] {
        // Gives up after 500 tries, so a video that never reads that far shows as a failed limit
        // below and not as a hang.
        for (int tries = 0;
             tries < 500 && player.BufferedUntil() < player.Position() + (player.stills ? 0.9 : 11.9);
             ++tries) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return HeldMegabytes();
    };
    // Measured after the clip was made, so the clip's own bytes do not count.
    const double unopened = HeldMegabytes();
    std::map<bool, double> held;
    for (const bool stills : {false, true}) {
        player.SetClip(clip);
        player.stills = stills;
        player.Prepare();
        Step();
        ASSERT_TRUE(player.IsPrepared()) << player.Error();
        const double opened = settledHeld();
        for (const double seconds : {10.0, 20.0}) {
            player.Seek(seconds);
            Step();
            EXPECT_EQ(player.Error(), "");
        }
        held[stills] = settledHeld() - unopened;
        // If a seek kept what was read before it, the two seeks would add to what was held on
        // opening. Two megabytes are left for noise.
        EXPECT_LT(held[stills], opened - unopened + 2) << "stills " << stills;
    }
    // Four pictures fewer, of a megabyte each, and less read ahead.
    EXPECT_LT(held[true], held[false] - 2.5);
}

// What looks for a stream's tracks reads at most a megabyte, and the stream's reader keeps room to read
// back no more than that for as long as it plays: it holds little more than the same film from memory.
TEST_F(VideoTest, AStreamHoldsLittleMoreThanTheSameFilmFromMemory) {
    if (!HeapIsMeasured()) GTEST_SKIP() << "this allocator does not say what it holds";
    MakeStream();
    const auto clip = VideoClip::Decode({"film", MakeMedia(kFilm, folder.path / "film.mp4")});
    std::map<std::string, double> held;
    // The first loads FFmpeg too.
    for (const std::string origin : {"first", "clip", "stream"}) {
        const double before = HeldMegabytes();
        if (origin == "clip") {
            player.SetClip(clip);
        } else {
            SetStream();
        }
        player.Play();
        RunFor(1);
        ASSERT_THAT(TakeEvents(), ElementsAre(Prepared, Started)) << player.Error();
        held[origin] = HeldMegabytes() - before;
        // Lets go of this film before the next round takes its starting figure.
        player.Stop();
        Step();
    }
    EXPECT_LT(held["stream"], held["clip"] + 3) << "from memory " << held["clip"];
}

TEST_F(VideoTest, AStreamThatIsCutPlaysWhatCameAndThenFails) {
    MakeStream();
    // The second of three segments, pictures 20 to 39. What came before it ends with picture 19,
    // and that end stays on show after the failure.
    std::filesystem::remove(folder.path / "film1.ts");
    SetStream();
    player.Play();
    RunFor(7);
    EXPECT_THAT(TakeEvents(), ElementsAre(Prepared, Started, Failed));
    EXPECT_NEAR(Picture(), 18, 1);
    EXPECT_THAT(player.Error(), HasSubstr("404"));
}

TEST_F(VideoTest, RefusesWhatItMustNotOrCannotOpen) {
    MakeStream();
    // This segment exists and can be read, so a refusal cannot be put down to a missing file.
    const std::string local = folder.path / "film0.ts";
    std::ofstream(folder.path / "local.m3u8")
        << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nfile:" << local << "\n#EXT-X-ENDLIST\n";
    std::ofstream(folder.path / "garbled.m3u8") << "<html>";
    const std::pair<std::string, NamedValues> requests[] = {
        {"", {}},
        {local, {}},
        {"file:" + local, {}},
        {origin + "local.m3u8", {{"Cookie", "key=1"}}},
        {origin + "garbled.m3u8", {{"Cookie", "key=1"}}},
        {origin + "film.m3u8", {}},  // The headers of the address before must be gone.
        {origin + "film.m3u8", {{"Cookie", "key=1\r\nOther: 2"}}},
    };
    for (const auto& [url, headers] : requests) {
        player.SetUrl(url, headers);
        player.Play();
        Step();
        // Failed must be the only event: nothing may be prepared or started first.
        EXPECT_THAT(TakeEvents(), ElementsAre(Failed)) << url;
    }
}

TEST_F(VideoTest, TheServiceKeyReachesEveryPartOfItsOwnStreamAndNoOtherHost) {
    MakeStream();
    std::ifstream playlist(folder.path / "film.m3u8");
    std::ofstream elsewhere(folder.path / "elsewhere.m3u8");
    // The same server under another name. The cookie still goes along, or the server would answer
    // 403 and the film would not reach its end.
    const std::string otherOrigin = "http://localhost:" + std::to_string(Url::Parse(origin)->port) + "/";
    for (std::string line; std::getline(playlist, line);)
        elsewhere << (line.ends_with(".ts") ? otherOrigin + line : line) << '\n';
    // Writes out what is still buffered before the server reads the file.
    elsewhere.close();

    ServiceKey::Use(origin.substr(0, origin.size() - 1), "sesame");
    for (const char* name : {"film.m3u8", "elsewhere.m3u8"}) {
        SetStream(name);
        player.Play();
        RunFor(7);
        EXPECT_THAT(TakeEvents(), ElementsAre(Prepared, Started, Ended)) << name << ": " << player.Error();
    }
    const std::scoped_lock lock(mutex);
    // One request without the key would add an empty string here. The set for localhost must hold
    // just that string, which also shows that localhost was asked at all.
    EXPECT_EQ(keysSeen[false], std::set<std::string>{"sesame"});
    EXPECT_EQ(keysSeen[true], std::set<std::string>{""});
}

TEST_F(VideoTest, GivesUpOnAServerThatNeverAnswers) {
    Jobs::SetPatience(std::chrono::milliseconds(50));
    // No such file is needed, as the handler waits before anything is looked up.
    SetStream("silent.m3u8");
    player.Play();
    RunFor(11);
    EXPECT_THAT(TakeEvents(), ElementsAre(StartedBuffering, Failed));
}

TEST_F(VideoTest, AListenerMayStartTheNextVideo) {
    MakeStream();
    SetStream();
    player.Play();
    player.onEvent.Connect([&](VideoEvent event) {
        // The fixture's listener records this Ended too. The film lasts six seconds, so in seven
        // it ends once and the second showing is one second in.
        if (event != Ended) return;
        SetStream();
        player.Play();
    });
    RunFor(7);
    EXPECT_THAT(TakeEvents(), ElementsAre(Prepared, Started, Ended, Prepared, Started));
    EXPECT_NEAR(player.Position(), 1, 0.1);
}

}  // namespace
}  // namespace mibbo
