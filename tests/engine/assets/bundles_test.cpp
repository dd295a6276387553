/*
 * Runs the bundle cache against a real HTTP server on the local machine, which serves zip files
 * and a manifest from a temporary folder. Each test changes what is served, cached or reachable,
 * then downloads or loads and checks the bytes still missing, the files requested and the error.
 * The fixture's `manifest` is the test's own copy: the site sees a change to it only after
 * Publish. Restart stands for a new start of the program over the same cache folder, so what
 * survives it must have come from disk.
 */
#include "engine/assets/bundles.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/resource.h>
#include <zip.h>

#include <csignal>

#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_file.h"
#include "engine/assets/manifest.h"
#include "engine/core/application.h"
#include "engine/crypto/digest.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A site of three bundles, each with one file: "room" needs "toys", and "extra" has a label of its own.
class BundlesTest : public EngineTest {
protected:
    // The order matters: the files must exist before they are served, the port must be bound
    // before `origin` can name it, and the server must be running before the engine is pointed at
    // it.
    void SetUp() override {
        manifest.bundles = {Pack("room", "a sofa"), Pack("toys", "a duck"), Pack("extra", "a hat")};
        manifest.bundles[0].entries[0].dependencies = {{"data", "toys"}};
        manifest.bundles[2].label = "extra";
        Publish();
        WriteWholeFile(root.path / "share/mibbo" / Manifest::kSiteCopyFileName, manifest.ToText());

        server.set_mount_point("/", site);
        // Only zip requests are recorded, so fetching the manifest never shows up in TakeFetched.
        // Unhandled passes the request on to the mounted folder.
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            const std::scoped_lock lock(mutex);
            if (request.path.ends_with(".zip")) fetched.insert(request.path);
            return httplib::Server::HandlerResponse::Unhandled;
        });
        origin = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        Restart();
    }

    // The engine goes down first, while its server still answers. Then stop ends the listening
    // loop, without which join would wait forever.
    void TearDown() override {
        EngineTest::TearDown();
        server.stop();
        listener.join();
    }

    // Writes a one-file archive to the site, over any earlier one of that name, and returns its
    // manifest entry without publishing it.
    Manifest::Bundle Pack(const std::string& name, const std::string& text,
                          const std::string& entryFolder = "data/") {
        const auto file = site / (name + ".zip");
        fs::create_directories(site);
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // libzip reads `text` only when zip_close writes the archive, so the buffer must live
        // until then, and the size and sum can be taken only afterwards.
        zip_file_add(archive, (entryFolder + name).c_str(),
                     zip_source_buffer(archive, text.data(), text.size(), 0), 0);
        // Stored without compression, the text stands unchanged in the archive, so tests can find
        // "duck" in the bytes and alter it, and a long run of one letter keeps its length.
        zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0);
        zip_close(archive);
        const std::string bytes = *ReadWholeFile(file);
        return {
            name + ".zip", "preload", bytes.size(), ToHex(Sha256(bytes)), {{{"data", name}, text.size()}}};
    }

    void Publish() const { WriteWholeFile(site / Manifest::kFileName, manifest.ToText()); }

    /// As a start does, which may have read a cache ahead from `readAhead`.
    void Restart(const std::optional<fs::path>& readAhead = std::nullopt) const {
        // The patience set for the test is read before the shutdown and put back after it, so that
        // it carries over.
        const auto patience = Jobs::Patience();
        Frame::Shutdown();
        Jobs::SetPatience(patience);
        if (readAhead) Bundles::PrepareCache({root.path, *readAhead});
        Bundles::UseCache({root.path, cache, origin});
    }

    template <class T>
    static Future<T> Finished(Future<T> future) {
        EXPECT_TRUE(RunUntil([&] { return future.IsDone(); }));
        return future;
    }

    // Takes a label, a key or a key with its kind, such as "preload", "room" or "data:toys".
    static std::uint64_t Missing(const std::string& name) {
        return static_cast<std::uint64_t>(Finished(Bundles::MissingBytes({name})).Value());
    }
    static Future<> Preload() { return Finished(Bundles::Download({"preload"})); }
    static Future<Asset<DataFile>> Load(std::string_view key) {
        return Finished(Assets::LoadAsync<DataFile>(key));
    }

    // Returns the paths since the last call and empties the record. The set is sorted and holds no
    // repeats, so expectations don't depend on the order of requests. The lock is needed because
    // the server's threads write here.
    std::set<std::string> TakeFetched() {
        const std::scoped_lock lock(mutex);
        return std::exchange(fetched, {});
    }

    // Cached files are named by their sum, so this path changes with the manifest entry; take it
    // before repacking if the old file is meant.
    fs::path Cached(std::size_t bundle) const { return cache / (manifest.bundles[bundle].sha256 + ".zip"); }

    TemporaryFolder root;
    fs::path site = root.path / "served";
    fs::path cache = root.path / "cache";
    Manifest manifest;

private:
    httplib::Server server;
    std::thread listener;
    std::string origin;
    std::mutex mutex;
    std::set<std::string> fetched;
};

TEST_F(BundlesTest, LoadsOnlyWhatWasDownloadedAndThenNeedsNoNetwork) {
    // "extra" has another label and nothing needs it, so it is in neither total.
    const auto both = manifest.bundles[0].size + manifest.bundles[1].size;
    EXPECT_EQ(Missing("preload"), both);
    EXPECT_EQ(Missing("room"), both);
    EXPECT_EQ(Missing("data:toys"), manifest.bundles[1].size);
    EXPECT_THAT(Load("room").Error(), HasSubstr("not been downloaded"));
    EXPECT_THAT(TakeFetched(), IsEmpty());

    Network::SwitchOn(false);
    // Before any download the size can't be told without the network. After one it can, even for
    // bundles cleared since, as the checks below do with the network still off.
    EXPECT_TRUE(Finished(Bundles::MissingBytes({"preload"})).Failed());
    Network::SwitchOn(true);
    EXPECT_TRUE(Preload().Succeeded());
    EXPECT_THAT(TakeFetched(), ElementsAre("/room.zip", "/toys.zip"));

    Restart();
    Network::SwitchOn(false);
    EXPECT_EQ(Missing("preload"), 0U);
    EXPECT_EQ(Load("room").Value()->bytes, "a sofa");

    EXPECT_TRUE(Bundles::Clear("toys"));
    EXPECT_EQ(Missing("room"), manifest.bundles[1].size);
    EXPECT_TRUE(Bundles::ClearAll());
    EXPECT_EQ(Missing("room"), both);
}

TEST_F(BundlesTest, WhatIsListedAsUnbuiltIsFoundOnlyByADeveloper) {
    Manifest shipped;
    shipped.unbuilt = {"toys"};
    WriteWholeFile(root.path / "share/mibbo" / Manifest::kFileName, shipped.ToText());
    Restart();
    ASSERT_TRUE(Preload().Succeeded());
    // Hidden from a direct lookup, "toys" still serves as what "room" needs.
    EXPECT_FALSE(Assets::Exists("data", "toys"));
    EXPECT_EQ(Load("room").Value()->bytes, "a sofa");

    Application::SetDeveloperMode(true);
    EXPECT_TRUE(Assets::Exists("data", "toys"));
    EXPECT_EQ(Load("toys").Value()->bytes, "a duck");
}

// What a start reads ahead stands only for the folders that it was read from; one left unused is let go.
TEST_F(BundlesTest, ACacheReadAheadIsTheOneUsedForTheSameFolders) {
    ASSERT_TRUE(Preload().Succeeded());
    Network::SwitchOn(false);
    // Restart always uses `cache`, so only the first folder matches what was read ahead. After the
    // second, the contents must still come from `cache`, since the network is off.
    for (const fs::path& folder : {cache, root.path / "elsewhere"}) {
        SCOPED_TRACE(folder);
        Restart(folder);
        EXPECT_EQ(Missing("preload"), 0U);
        EXPECT_EQ(Load("room").Value()->bytes, "a sofa");
    }
    Bundles::PrepareCache({root.path, cache});
}

TEST_F(BundlesTest, ACutDownloadKeepsWhatItFinished) {
    // With "toys" this large, nearly all the progress is its own, so at half way "room" is already
    // complete and "toys" is not.
    manifest.bundles[1] = Pack("toys", std::string(20'000, 'x'));
    Publish();
    Network::SetSpeedLimit(4000);
    const auto download = Bundles::Download({"preload"});
    ASSERT_TRUE(RunUntil([&] { return download.Progress() > 0.5F; }));
    EXPECT_LT(download.Progress(), 0.6F);
    Network::SwitchOn(false);
    EXPECT_TRUE(Finished(download).Failed());

    Restart();
    TakeFetched();
    EXPECT_TRUE(Preload().Succeeded());
    EXPECT_THAT(TakeFetched(), ElementsAre("/toys.zip"));
}

TEST_F(BundlesTest, ABundleThatIsNotAsListedNeverCounts) {
    const std::string good = *ReadWholeFile(site / "toys.zip");
    std::string corrupt = good;
    corrupt[corrupt.find("duck")] = 'D';
    // Three ways to differ: one letter changed at the same size, the first byte gone, and four
    // bytes too many. Each time "room" stays cached and only "toys" is still missing.
    for (const std::string& bad : {corrupt, good.substr(1), good + "more"}) {
        WriteWholeFile(site / "toys.zip", bad);
        EXPECT_TRUE(Preload().Failed());
        EXPECT_EQ(Missing("preload"), good.size());
    }
    WriteWholeFile(site / "toys.zip", good);
    EXPECT_TRUE(Preload().Succeeded());
}

TEST_F(BundlesTest, RefusesPathsThatLeadOutside) {
    const std::vector<std::function<void(Manifest::Bundle&)>> attacks{
        [](auto& bundle) { bundle.file = "../served/toys.zip"; },
        [](auto& bundle) { bundle.file = "/toys.zip"; },
        [](auto& bundle) { bundle.file = "%2e%2e/served/toys.zip"; },
        [](auto& bundle) { bundle.sha256.replace(0, 3, "../"); },
        [](auto& bundle) { bundle.entries[0].name.key = "../../toys"; },
        [](auto& bundle) { bundle.size = 1ULL << 40; },
    };
    const Manifest::Bundle honest = manifest.bundles[1];
    for (const auto& attack : attacks) {
        // The assignment restores the honest entry and hands it on by reference, so each case
        // carries just one change. All are refused on the manifest alone, before any zip is
        // requested.
        attack(manifest.bundles[1] = honest);
        Publish();
        EXPECT_THAT(Preload().Error(), HasSubstr("manifest"));
    }
    EXPECT_THAT(TakeFetched(), IsEmpty());

    // Here the manifest entry is in order and its sum matches; only the name inside the archive,
    // "../../toys", leads out. The download itself must therefore fail and leave nothing in the
    // cache.
    manifest.bundles[1] = Pack("toys", "a duck", "../../");
    Publish();
    EXPECT_THAT(Preload().Error(), HasSubstr("path outside"));
    EXPECT_FALSE(fs::exists(Cached(1)));
}

TEST_F(BundlesTest, AfterAChangeOnlyTheChangedBundleIsFetchedAndTheOldOneGoes) {
    ASSERT_TRUE(Preload().Succeeded());
    const fs::path old = Cached(1);
    manifest.bundles[1] = Pack("toys", "a rubber duck");
    Publish();
    TakeFetched();

    Restart();
    EXPECT_EQ(Missing("preload"), manifest.bundles[1].size);
    EXPECT_TRUE(Preload().Succeeded());
    EXPECT_THAT(TakeFetched(), ElementsAre("/toys.zip"));
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(Load("toys").Value()->bytes, "a rubber duck");
}

TEST_F(BundlesTest, ACachedBundleFoundDamagedFailsItsLoadAndIsFetchedAgain) {
    ASSERT_TRUE(Preload().Succeeded());
    std::string bytes = *ReadWholeFile(Cached(1));
    bytes[bytes.find("duck")] = 'D';
    WriteWholeFile(Cached(1), bytes);

    // Loading "room" also reads "toys", whose contents no longer match the checksum in the zip.
    // The failure makes the bundle count as missing again.
    EXPECT_THAT(Load("room").Error(), HasSubstr("damaged"));
    EXPECT_EQ(Missing("preload"), bytes.size());
    EXPECT_TRUE(Preload().Succeeded());
    EXPECT_TRUE(Load("room").Succeeded());
}

/// Bytes that are a well-formed file of the content, but may not be what it should hold.
struct Checked final : AssetData {
    static constexpr std::string_view kKind = "data";
    static std::shared_ptr<Checked> Decode(const AssetFile& file) {
        if (!file.bytes.starts_with("a ")) throw DataError("no article");
        return std::make_shared<Checked>();
    }
};

TEST_F(BundlesTest, AWellFormedBundleThatFailsToLoadIsCheckedAndFetchedAgain) {
    ASSERT_TRUE(Preload().Succeeded());
    // Of the same size, and a sound archive, so that only its sum gives it away.
    const std::string listed = *ReadWholeFile(Cached(1));
    // Pack's result is dropped, so the manifest still lists the first archive. The new one goes to
    // the cache and the listed one back to the site.
    Pack("toys", "A duck");
    WriteWholeFile(Cached(1), *ReadWholeFile(site / "toys.zip"));
    WriteWholeFile(site / "toys.zip", listed);
    ASSERT_EQ(ReadWholeFile(Cached(1))->size(), listed.size());

    EXPECT_TRUE(Finished(Assets::LoadAsync<Checked>("toys")).Failed());
    EXPECT_EQ(Missing("preload"), listed.size());
    EXPECT_TRUE(Preload().Succeeded());
    EXPECT_TRUE(Finished(Assets::LoadAsync<Checked>("toys")).Succeeded());
}

TEST_F(BundlesTest, WhatStandsInTheCachesWayIsSetAsideAndTheDownloadGoesOn) {
    const auto folderForABundle = [&] { fs::create_directories(Cached(1) / "in the way"); };
    const auto fileForTheFolder = [&] { WriteWholeFile(cache, "in the way"); };
    // The first case puts a folder where a bundle's file belongs, the second a file where the
    // cache folder belongs. Each obstacle appears after Restart, when the cache is already in use.
    for (const auto& obstruct :
         {std::function<void()>(folderForABundle), std::function<void()>(fileForTheFolder)}) {
        fs::remove_all(cache);
        fs::remove_all(fs::path(cache) += ".damaged");
        Restart();
        obstruct();
        EXPECT_TRUE(Preload().Succeeded());
        EXPECT_TRUE(Load("room").Succeeded());
    }
    EXPECT_TRUE(fs::exists(fs::path(cache) += ".damaged")) << "kept, where someone can look at it";
}

TEST_F(BundlesTest, AFailureSaysWhetherTheNetworkTheDiskOrTheDataStoppedIt) {
    const auto troubleOfPreload = [] { return Bundles::TroubleOf(Preload().Error()); };
    Network::SwitchOn(false);
    EXPECT_EQ(troubleOfPreload(), Bundles::Trouble::Network);
    Network::SwitchOn(true);

    WriteWholeFile(site / Manifest::kFileName, "{");
    EXPECT_EQ(troubleOfPreload(), Bundles::Trouble::Data);
    Publish();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Writing past the size limit raises SIGXFSZ, which would end the process; ignored, the write
    // just fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 0. With the hard limit kept, the usual value can be set again,
    // which is done before the check so that its output can be written.
    const rlimit nothing{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
    const Bundles::Trouble full = troubleOfPreload();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(full, Bundles::Trouble::Disk);
    EXPECT_TRUE(Preload().Succeeded());
}

}  // namespace
}  // namespace mibbo
