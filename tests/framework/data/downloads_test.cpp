/*
 * Checks downloads of content, plain files and FTP files, together with the loading of assets and
 * the calls to the backend. Most tests hand a routine to Finish, which runs the game until the
 * routine is over, and then look at the status, the popups or the files it left. Tests that need
 * something to download empty the bundle cache first. TakeTraced and TakeFaults are also called
 * just to clear what earlier steps left, so that the next check counts from nothing.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/assets/asset_store.h"
#include "engine/net/network.h"
#include "engine/storage/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/net/api.h"
#include "framework/popups/toast.h"
#include "framework/resources/addr_mgr.h"
#include "framework/sound/sound_data.h"
#include "framework/toolbox/assist_util.h"
#include "platform/configuration.h"
#include "support/app_test.h"

namespace mibbo::framework {
namespace {

/// Serves one file to one client that knows the password "honey".
class FtpServer {
public:
    ~FtpServer() {
        // Wakes the thread if it still waits in accept. The sockets are closed only after the
        // join, so their numbers cannot be given to something else while the thread uses them.
        for (const int listener : {control, data}) shutdown(listener, SHUT_RDWR);
        thread.join();
        for (const int listener : {control, data}) close(listener);
    }

    std::string Address() const { return fmt::format("ftp://127.0.0.1:{}", PortOf(control)); }

private:
    static int Listen() {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so the system picks a free one and PortOf asks which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        listen(listener, 1);
        return listener;
    }

    static int PortOf(int listener) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    static void Say(int peer, const std::string& text) { send(peer, text.data(), text.size(), MSG_NOSIGNAL); }

    void Serve() const {
        const int client = accept(control, nullptr, nullptr);
        Say(client, "220 Hello\r\n");
        std::string line;
        // Reads letter by letter up to the end of a line, since one recv may bring half a command
        // or several. The loop ends when the client hangs up.
        for (char letter = 0; recv(client, &letter, 1, 0) == 1;) {
            line += letter;
            if (letter == '\n') Say(client, Answer(client, std::exchange(line, {})) + "\r\n");
        }
        close(client);
    }

    std::string Answer(int client, const std::string& command) const {
        if (command.starts_with("USER")) return "331 Password";
        // The line still has its ending, so the comparison includes it.
        if (command.starts_with("PASS")) return command == "PASS honey\r\n" ? "230 In" : "530 No";
        if (command.starts_with("EPSV")) return fmt::format("229 Passive (|||{}|)", PortOf(data));
        // Must match the length of "duck", which is sent below.
        if (command.starts_with("SIZE")) return "213 4";
        if (!command.starts_with("RETR")) return "200 Fine";
        Say(client, "150 Sending\r\n");
        // The client may have connected as soon as it knew the port; the connection then waits in
        // the listener's queue. Closing the channel marks the end of the file, so it has to come
        // before the 226.
        const int channel = accept(data, nullptr, nullptr);
        Say(channel, "duck");
        close(channel);
        return "226 Transfer complete";
    }

    // The order matters: both sockets must exist before the thread starts, and members are made in
    // the order they are declared.
    int control = Listen();
    int data = Listen();
    std::thread thread{[this] { Serve(); }};
};

class DownloadsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SceneObject::Create("Canvas").Add<Canvas>();
    }
    ~DownloadsTest() override { SwapAssetStore(nullptr); }

    static void Finish(Routine routine) {
        const RoutineHandle running = StartTask(std::move(routine));
        // A failure here leaves only Finish, and the test that called it goes on.
        ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }, 120));
    }

    static void EmptyTheCache() {
        Bundles::UseCache({.cacheFolder = Storage::RootFolder() / "bundles",
                           .siteUrl = platform::Configuration::Current().contentDelivery});
    }

    /// Leaves content to be downloaded, and names some that counts as a small download.
    static std::string SmallMissingKey() {
        EmptyTheCache();
        for (const AssetName& asset : Bundles::AssetsLabelled("preload")) {
            if (asset.kind != "sound") continue;
            const Future<std::int64_t> size = Bundles::MissingBytes({"sound:" + asset.key});
            RunUntil([&] { return size.IsDone(); });
            // Zero would mean that nothing is missing, and from three megabytes on it is not
            // small. If no sound fits, the throw fails the test rather than letting it check
            // nothing.
            if (size.Value() > 0 && size.Value() < (3 << 20)) return "sound:" + asset.key;
        }
        throw std::runtime_error("no small bundle is left to download");
    }
};

TEST_F(DownloadsTest, AFailedDownloadTellsTheUserAndTheNextTriesAgain) {
    const std::string key = SmallMissingKey();
    AddrMgr& content = *AddrMgr::Instance();
    Network::SwitchOn(false);
    Finish(content.Download(key));
    RunFor(1.5);
    EXPECT_EQ(content.StatusOf(key), AddrDownloadStatus::DownloadFail);
    EXPECT_EQ(Scenes::Find<Toast>()->textLabel->text, "请检查设备网络情况！");
    Tap("btn_ok");
    RunFor(1);

    Network::SwitchOn(true);
    // Drops the requests made so far, so that the count of manifests below covers only the two
    // downloads that follow.
    TakeTraced("http");
    // Stopped as soon as it has started, this download leaves its overlay up. The next one must
    // take it down, and the two together may fetch the manifest just once.
    StartTask(content.Download(key)).Stop();
    EXPECT_TRUE(Scenes::Find("Loading(Clone)"));
    Finish(content.Download(key));
    EXPECT_EQ(content.StatusOf(key), AddrDownloadStatus::DownloadSuccess);
    EXPECT_FALSE(Scenes::Find("Loading(Clone)"));
    EXPECT_FALSE(Scenes::Find("btn_ok"));
    EXPECT_EQ(std::ranges::count_if(TakeTraced("http"),
                                    [](const auto& url) { return url.ends_with("manifest.json"); }),
              1);
}

TEST_F(DownloadsTest, ALargeDownloadShowsNoOverlayAndItsLabelLoadsOnlyAfterwards) {
    EmptyTheCache();
    std::vector<Asset<SoundData>> tables;
    Finish(AddrMgr::LoadAssetsByLabel("preload", &tables));
    EXPECT_TRUE(tables.empty());
    // Loading the label before its content was there raises faults; they are expected, so they are
    // cleared.
    TakeFaults();

    AddrMgr& content = *AddrMgr::Instance();
    Finish(content.Download("preload"));
    EXPECT_EQ(content.StatusOf("preload"), AddrDownloadStatus::DownloadSuccess);
    EXPECT_TRUE(content.Object().Children().empty());
    Finish(AddrMgr::LoadAssetsByLabel("preload", &tables));
    EXPECT_FALSE(tables.empty());
}

TEST_F(DownloadsTest, LoadsHandOverWhatTheyFindOrNothing) {
    std::vector<Asset<Template>> templates;
    Finish(AddrMgr::LoadAssetByAddr("Prefab/Toast", &templates));
    Finish(AddrMgr::LoadAssetByAddr("no/such/template", &templates));
    // An address that is not found still adds an entry, an empty one, so results keep step with
    // requests. A label that matches nothing adds none.
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_TRUE(templates[0] && !templates[1]);
    EXPECT_EQ(TakeFaults(), 1);
    Finish(AddrMgr::LoadAssetsByLabel("no such label", &templates));
    EXPECT_EQ(templates.size(), 2u);

    AddrMgr::Instances instances;
    Finish(AddrMgr::CreateAssetsAddToList({"Prefab/Toast", "Prefab/Loading"}, &instances));
    Finish(
        AddrMgr::InstantiateObj("Prefab/Toast", [&](Ref<SceneObject> made) { instances.push_back(made); }));
    ASSERT_EQ(instances.size(), 3u);
    // The instances stand in the order they were asked for.
    EXPECT_EQ(instances[1]->Name(), "Loading(Clone)");
}

TEST_F(DownloadsTest, ABatchCountsAsSentOnlyIfTheBackendTakesIt) {
    API& api = *API::Instance();
    // Each string must be JSON by itself; a bare 2 is.
    Finish(api.SendAnalyseRoutine({R"({"a":1})", "2"}));
    EXPECT_TRUE(api.sendAnalyseResult);
    Finish(api.SendAnalyseRoutine({"not JSON"}));
    EXPECT_FALSE(api.sendAnalyseResult);

    // A body that is not JSON raises no popup, but an error with "show" set puts its message in a
    // toast.
    EXPECT_TRUE(API::HandleErr({.status = 200, .body = "no errCode here"}));
    EXPECT_FALSE(Scenes::Find<Toast>());
    EXPECT_TRUE(API::HandleErr({.status = 200, .body = R"({"errCode": 4, "errMsg": "Busy", "show": true})"}));
    EXPECT_EQ(Scenes::Find<Toast>()->textLabel->text, "Busy");

    TakeTraced("http");
    api.VisitorLogin();
    RunFor(0.5);
    // at throws if no request was made, so the test fails cleanly in that case.
    EXPECT_TRUE(TakeTraced("http").at(0).ends_with("/auth/visitor"));
}

TEST_F(DownloadsTest, AFileDownloadReportsWhetherItArrived) {
    const std::string site = platform::Configuration::Current().contentDelivery;
    for (const bool exists : {true, false}) {
        // The folder "new" does not exist yet, so the download has to make it. Each case gets a
        // file name of its own, "1" or "0".
        const auto output = folder.path / "new" / std::to_string(exists);
        // Stays empty if the callback is never called, which differs from false and fails the
        // comparison either way.
        std::optional<bool> arrived;
        Finish(AssistUtil::CoDownload(site + (exists ? "/manifest.json" : "/none.json"), output, nullptr,
                                      [&](const HttpCall&, bool ok) { arrived = ok; }));
        EXPECT_EQ(arrived, exists);
        EXPECT_EQ(std::filesystem::exists(output), exists);
    }

    int percent = 0;
    AssistUtil::Download(site + "/manifest.json", folder.path / "copy", [&](int now) { percent = now; });
    // Waiting for 100 also keeps percent alive for as long as the callback reports to it.
    EXPECT_TRUE(RunUntil([&] { return percent == 100; }));
    EXPECT_THROW(AssistUtil::Download("no address", folder.path / "copy"), std::invalid_argument);
}

TEST_F(DownloadsTest, FtpNeedsTheRightPassword) {
    // A server takes one client, so each call gets its own, which lives until the call has
    // returned. Failure gives an empty string, success the server's last reply.
    EXPECT_EQ(AssistUtil::DownloadFile(FtpServer().Address(), "toys/duck.txt", "bear", "jam", folder.path),
              "");
    EXPECT_FALSE(ReadWholeFile(folder.path / "duck.txt"));
    EXPECT_EQ(AssistUtil::DownloadFile(FtpServer().Address(), "toys/duck.txt", "bear", "honey", folder.path),
              "226 Transfer complete");
    // The file is stored under the last part of its path, without "toys".
    EXPECT_EQ(ReadWholeFile(folder.path / "duck.txt"), "duck");
}

}  // namespace
}  // namespace mibbo::framework
