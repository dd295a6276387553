/*
 * Plays the way from the opening film through the title and the download to the living room, with
 * the network, the disk, the cache and the server's files going wrong in different tests.
 * OpenTitle brings the app to the Play button, StartDownload sets the speed and begins, Retry
 * answers the trouble panel, and kArrive waits for the room. Starting again in the same data
 * folder shows what was kept, and Quit or Kill comes before a test changes files there.
 */
#include <gmock/gmock.h>

#include <sys/resource.h>

#include <fstream>
#include <functional>

#include "backend/local_service.h"
#include "engine/storage/files.h"
#include "support/playthrough.h"

namespace mibbo {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr char kConsent[] = "tap privacy/check_btn\ntap terms/check_btn\ntap terms_app/check_btn\ntap ok_btn";
constexpr char kArrive[] = "until scene LivingRoom_Space_Scene\nuntil idle";

class FirstStart : public Playthrough {
protected:
    /// Past the film and the consent, as far as the Play button.
    void OpenTitle(std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--pref", "policy_agree=1"});
        Start(options);
        Do("wait 0.5");
        // The button is tapped only if it is showing, so the same helper serves a first start and
        // later ones in the same folder.
        if (IsActive("Buttons/btn_ok")) Do("tap Buttons/btn_ok");
        Do("until scene Title_Scene\nuntil idle");
    }

    /// Slowly enough to take about that long.
    void StartDownload(int seconds) {
        std::uintmax_t bytes = 0;
        for (const auto& bundle : fs::directory_iterator(Application::RootFolder() / "site/bundles"))
            bytes += bundle.file_size();
        // The rate is the size of the site's bundles divided by the wished seconds: 20000000 bytes
        // in 4 seconds gives 5000000. The division is in whole numbers and seconds must not be 0.
        // The speed is set before the tap, so that the transfer is slow from its first byte.
        Do(fmt::format("tap btn_play\nuntil active btn_download\nwait 0.5\nnet slow {}\ntap btn_download",
                       bytes / seconds));
    }

    void Retry() { Do("until active downloadPopup/panel/trouble\nwait 0.5\ntap btn_download"); }

    static std::vector<fs::path> BundlesIn(const fs::path& where) {
        std::vector<fs::path> bundles;
        for (const auto& file : fs::recursive_directory_iterator(where)) {
            if (file.path().extension() == ".zip") bundles.push_back(file.path());
        }
        return bundles;
    }

    fs::path Cache() const { return folder.path / "bundles"; }

    // Overwrites the matching bundles in the cache with blanks of the recorded size, so that the
    // length is right and the content wrong. It needs an earlier download, as the manifest is read
    // from the cache, and it is the manifest that leads from a bundle's name to its file, which is
    // named after the hash.
    void DamageCachedBundle(const std::string& nameStart) const {
        const Json manifest = Json::Parse(ReadWholeFile(Cache() / "manifest.json").value());
        for (const Json& bundle : manifest["bundles"].Items()) {
            if (!bundle["file"].AsString().starts_with("bundles/" + nameStart)) continue;
            std::ofstream(Cache() / (bundle["sha256"].AsString() + ".zip"))
                << std::string(bundle["size"].AsInt(), ' ');
        }
    }
};

TEST_F(FirstStart, LeadsFromTheFilmToTheLivingRoomAndStraightInTheSecondTime) {
    Start();
    Do("wait 0.5\ntap Buttons/btn_ok\nwait 2");
    const auto background = [&] { return Get("Main Camera")["fields"]["Camera"]["background"].Dump(); };
    const std::string cream = background();
    Do("wait 1.2");
    EXPECT_NE(background(), cream);
    EXPECT_EQ(Scene(), "Intro_Scene");

    Do("until scene Title_Scene 3\nwait 1");
    EXPECT_THAT(Do("targets").Dump(), Not(HasSubstr("btn_play")));
    EXPECT_THAT(TracedNames("sound"), Not(Contains("title_voice_en")));
    Do(kConsent);
    Do("until sound title_voice_en 2\nwait 1");

    StartDownload(4);
    Do("wait 2");
    EXPECT_THAT(TextOf("downloadSizeText"), testing::ContainsRegex("needs [0-9]+\\.[0-9]MB of"));
    // Matches from 1.00% to 99.99%, so neither 0.50% nor 100.00% would pass: the download must
    // have moved and not be done.
    EXPECT_THAT(TextOf("progressText"), testing::MatchesRegex("[1-9][0-9]?\\.[0-9][0-9]%"));
    EXPECT_EQ(Pref("DOWNLOADING").AsInt(), 1);
    Do("until active loadingText");
    // Matching the brackets as well keeps a 3 elsewhere in the text from passing for the count.
    for (const char* number : {">3 <", ">2 <", ">1 <"}) {
        EXPECT_THAT(TextOf("loadingText"), HasSubstr(number));
        Do("wait 0.9");
    }
    Do(kArrive);
    EXPECT_THAT(TracedNames("http"), Contains(HasSubstr("manifest.json")).Times(1));

    Start();
    Do("until scene Title_Scene\nuntil sound title_voice_en 1\nwait 1\ntap btn_play");
    Do("until idle 6");
    EXPECT_EQ(Scene(), "LivingRoom_Space_Scene");
    // The second start must live on the cache: no bundle is asked for.
    EXPECT_THAT(TracedNames("http"), Not(Contains(HasSubstr(".zip"))));
}

TEST_F(FirstStart, GreetsInTheContentLanguage) {
    for (const auto& [locale, logo, voice] : {std::tuple{"pt_BR", "title_pt", "title_voice_pt"},
                                              std::tuple{"zh_CN", "title_zh", "title_voice_en"}}) {
        // A folder of its own gives each language a first start. Quit must come before the folder
        // is deleted at the end of the round.
        const TemporaryFolder fresh;
        OpenTitle({"--locale", locale, "--data-dir", fresh.path});
        Do(std::string("until sound ") + voice + " 1");
        EXPECT_THAT(Get("frame/logo")["fields"]["Image"]["picture"].Dump(), HasSubstr(logo));
        Quit();
    }
}

TEST_F(FirstStart, InKoreanTheVoiceWaitsForThePermissionNotice) {
    OpenTitle({"--locale", "ko_KR", "--pref", "isPushAgree=1"});
    Do("wait 2");
    EXPECT_THAT(TracedNames("sound"), Not(Contains("title_voice_ko")));
    Do("tap btn_ok\nuntil sound title_voice_ko 1");
}

TEST_F(FirstStart, BothWaitingGamesCanBePlayed) {
    OpenTitle();
    StartDownload(600);
    bool popped = false, jumped = false;
    // The test does not choose which game comes, so each cut and retry gives another chance, for
    // at most 12 rounds or until both have been played.
    for (int attempt = 0; attempt < 12 && !(popped && jumped); ++attempt) {
        if (IsActive("BubbleGame")) {
            Do("wait 4");
            const Json targets = Do("targets");
            for (const Json& target : targets["targets"].Items()) {
                if (target["name"].AsString() != "Bubble") continue;
                Do(fmt::format("tap {},{}", target["x"].Dump(), target["y"].Dump()));
            }
            popped = TextOf("BubbleCanvas/score/count") != "0";
        } else {
            Do("wait 0.5\ntap 640,300\nuntil sound jump 1\nuntil active btn_replay\ntap btn_replay\nuntil "
               "gone btn_replay 1");
            jumped = true;
        }
        // Cutting the network brings the download button back, and Retry then begins the next
        // round, again at a slow rate.
        Do("net off\nuntil active btn_download\nnet on\nnet slow 2000");
        Retry();
    }
    EXPECT_TRUE(popped);
    EXPECT_TRUE(jumped);
}

TEST_F(FirstStart, WithoutANetworkTheErrorStaysInTheParentsLanguageAndItsButtonTriesAgain) {
    OpenTitle({"--locale", "es_ES"});
    Do("net off\ntap btn_play\nuntil active downloadPopup\nwait 2");
    EXPECT_THAT(TextOf("downloadSizeText"), HasSubstr("error de red"));
    Retry();
    Do("wait 2\ntap btn_close\nwait 0.5");
    EXPECT_TRUE(Get("btn_more_apps")["fields"]["Button"]["interactable"].AsBool());
    Do("tap btn_play\nwait 2\nnet on");
    Retry();
    Do("until active welcome\nwait 0.5");
    EXPECT_THAT(TextOf("downloadSizeText"), HasSubstr("MB"));
    // The key stays unset until a download begins; reaching the welcome must not set it.
    EXPECT_TRUE(Pref("DOWNLOADING").IsNull());
    Do("tap btn_download");
    Do(kArrive);
}

TEST_F(FirstStart, ACutOrKilledDownloadGoesOnFromWhatItFinished) {
    OpenTitle();
    StartDownload(10);
    Do("wait 3\nnet off\nuntil active interrupted\nnet on\nnet slow 1000");
    Retry();
    Do("wait 1\npause");
    Kill();
    const auto finished = BundlesIn(Cache()).size();
    EXPECT_GT(finished, 0u);

    OpenTitle();
    StartDownload(1);
    Do(kArrive);
    // Each bundle is to be fetched once over both runs: with 5 of 20 finished before the kill, 15
    // must follow. A finished one fetched again would make the sum too large.
    const auto fetched =
        std::ranges::count_if(TracedNames("http"), [](const auto& url) { return url.ends_with(".zip"); });
    EXPECT_EQ(fetched + finished, BundlesIn(Cache()).size());
}

TEST_F(FirstStart, ABadManifestBadBundleOrFullDiskEndsOnThePopUpSayingSoAndARetrySucceeds) {
    // A copy of the site behind a service of the test's own, so that its files can be spoilt
    // without touching the installed ones.
    const TemporaryFolder server;
    const fs::path site = server.path / "site";
    fs::create_directories(site);
    for (const char* part : {"manifest.json", "bundles"})
        fs::copy(Application::RootFolder() / "site" / part, site / part);
    const backend::LocalService service({server.path / "state", site});
    const fs::path victim =
        std::ranges::max(BundlesIn(site), {}, [](const auto& path) { return fs::file_size(path); });
    const std::uintmax_t size = fs::file_size(victim);
    const fs::path original = server.path / "original";
    fs::copy(victim, original);
    const std::string manifest = ReadWholeFile(site / "manifest.json").value();

    // So that a disk that takes nothing refuses writes rather than ending the app.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    OpenTitle({"--service", service.Origin()});
    // The app inherited the ignored signal when it was started, so the test can take its own
    // handling back.
    signal(SIGXFSZ, handler);
    WriteWholeFile(site / "manifest.json", manifest.substr(0, manifest.size() / 2));
    Do("tap btn_play\nuntil active downloadPopup/panel/trouble");
    EXPECT_THAT(TextOf("downloadSizeText"), HasSubstr("not quite right"));
    WriteWholeFile(site / "manifest.json", manifest);
    Retry();
    Do("until active btn_download");

    const auto expectRefusal = [&](const std::string& words) {
        Do("wait 0.5\ntap btn_download\nuntil active downloadPopup/panel/trouble");
        // A refusal shows in one of two places: in interrupted if that is active, else in the size
        // text.
        EXPECT_THAT(TextOf(IsActive("interrupted") ? "interrupted" : "downloadSizeText"), HasSubstr(words));
    };
    // Too long, which the transfer stops, too short, and then of the right length with a blank end.
    for (const std::uintmax_t served : {size * 2, size / 2, size}) {
        // The order makes the last case: growing the file back from half to its full size fills
        // the rest with zeros, so the length fits and the content does not.
        fs::resize_file(victim, served);
        expectRefusal(served == size * 2 ? "connection" : "not quite right");
    }
    fs::copy(original, victim, fs::copy_options::overwrite_existing);

    // Only the soft limit drops to 0. The hard one stays unlimited, so that the limit can be
    // lifted again below without special rights.
    const rlimit nothing{0, RLIM_INFINITY};
    ASSERT_EQ(prlimit(Process(), RLIMIT_FSIZE, &nothing, nullptr), 0);
    expectRefusal("free space");
    const rlimit any{RLIM_INFINITY, RLIM_INFINITY};
    ASSERT_EQ(prlimit(Process(), RLIMIT_FSIZE, &any, nullptr), 0);

    Do("wait 0.5\ntap btn_download");
    Do(kArrive);
}

TEST_F(FirstStart, WhatStandsWhereTheDownloadGoesIsSetAside) {
    const Json manifest =
        Json::Parse(ReadWholeFile(Application::RootFolder() / "site/manifest.json").value());
    const std::string aBundle = manifest["bundles"].At(0)["sha256"].AsString() + ".zip";
    // First a file where the cache folder belongs, then a folder with something in it where a
    // bundle's file belongs.
    for (const auto& obstruct : std::vector<std::function<void()>>{
             [&] { std::ofstream(Cache()) << "in the way"; },
             [&] { fs::create_directories(Cache() / aBundle / "in the way"); }}) {
        // The app must have ended before its folder is emptied, and the obstacle must be in place
        // before it starts again.
        Quit();
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        obstruct();
        OpenTitle();
        StartDownload(1);
        Do(kArrive);
    }
}

TEST_F(FirstStart, ADamagedCachedBundleIsFetchedAgain) {
    OpenTitle();
    StartDownload(1);
    Do(kArrive);

    // The first is found by the room's own load, the second by that of the costumes before it.
    for (const auto& [damaged, complaint] : {std::pair{"rooms.living_room-", "could not be opened"},
                                             std::pair{"characters.costume.pieces-", "costumes could not"}}) {
        Quit();
        DamageCachedBundle(damaged);
        OpenTitle();
        Do("tap btn_play\nuntil active downloadPopup\nuntil idle");
        EXPECT_THAT(TextOf("downloadSizeText"), HasSubstr(complaint));
        Retry();
        Do("until active welcome\nwait 0.5\ntap btn_download");
        Do(kArrive);
    }
}

TEST_F(FirstStart, OnlyAFirstInstallReportsItsDownloadAndALeaveDuringIt) {
    for (const int installed : {1, 0}) {
        OpenTitle({"--pref", fmt::format("FIRST_INSTALL_DONE={}", installed)});
        StartDownload(600);
        Do("wait 1\nnet on\npause\nresume\nwait 0.2");
        Quit();
        std::string received;
        // The service keeps what it receives below the data folder, so the reports are looked for
        // in the files there.
        for (const auto& file : fs::recursive_directory_iterator(folder.path / "service")) {
            if (file.is_regular_file()) received += ReadWholeFile(file).value();
        }
        // With FIRST_INSTALL_DONE=0 both records must be found, with 1 neither.
        for (const char* record : {"download_scene_enter", "exit_app_during_download"})
            EXPECT_EQ(received.find(record) != std::string::npos, !installed) << record;
        fs::remove_all(Cache());
    }
}

}  // namespace
}  // namespace mibbo
