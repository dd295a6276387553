/*
 * Measures and downloads the bundles that a set of names needs, and installs the BundleStore that
 * loading reads from. Measure and DownloadAfter run as coroutines on the main thread: they may
 * refresh the site's manifest, then ask the store what is missing, and for a download FetchAll
 * brings those bundles in, with hashing and disk work on workers. The state at file level has no
 * lock, as only the main thread touches it. The cause of a failure travels as a prefix of its
 * message, which TroubleOf reads back.
 */
#include "engine/assets/bundles.h"

#include <algorithm>
#include <deque>
#include <future>
#include <list>
#include <system_error>

#include "engine/assets/bundle_archive.h"
#include "engine/assets/bundle_store.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"

namespace mibbo::Bundles {
namespace {

constexpr std::size_t kParallelRequests = 4;
constexpr int kManifestTimeoutSeconds = 6;

using Names = std::vector<std::string>;

/// Empty while all content counts as installed.
std::string siteUrl;
/// Downloads take turns, so that two never fetch the same bundle.
Future<> latestDownload;
/// A size was just told by the site's latest manifest, so the next download need not fetch that again.
bool manifestIsFresh = false;
/// No error, or one with its cause.
struct Failure {
    std::string error;
    Trouble trouble = Trouble::Data;
};

// In the order of Trouble's values, since Described and TroubleOf convert between index and enum.
constexpr std::string_view kTroubleNames[] = {"network", "disk", "data"};

/// The message of a failed call, which says its cause first.
std::runtime_error Described(const Failure& failure) {
    return std::runtime_error(
        fmt::format("{}: {}", kTroubleNames[static_cast<int>(failure.trouble)], failure.error));
}

/// Runs on a worker. What the store refuses is bad data, unless the disk refused it.
template <class Work>
Failure Keeping(Work work) {
    // Returns the error instead of throwing, so that the cause crosses back from the worker as a
    // value. StorageError is caught first, as handlers are tried in order.
    try {
        work();
        return {};
    } catch (const StorageError& error) {
        return {error.what(), Trouble::Disk};
    } catch (const std::runtime_error& error) {
        return {error.what(), Trouble::Data};
    }
}

/// The store that PrepareCache is making, and from which folders.
struct Prepared {
    std::filesystem::path root;
    std::filesystem::path cacheFolder;
    std::future<std::shared_ptr<BundleStore>> store;
};
std::optional<Prepared> prepared;

const FrameHook kShutdown{Phase::Shutdown, [] {
                              if (!std::exchange(siteUrl, {}).empty()) SwapAssetStore(nullptr);
                              latestDownload = {};
                              manifestIsFresh = false;
                              // Waits for the reading, which has nobody left to use it.
                              prepared.reset();
                          }};

std::filesystem::path RootOf(const Options& options) {
    return options.root.empty() ? Application::RootFolder() : options.root;
}

std::shared_ptr<BundleStore> Store() {
    auto store = std::dynamic_pointer_cast<BundleStore>(CurrentAssetStore());
    if (!store) throw std::logic_error("assets are not being read from bundles");
    return store;
}

void RequireKnown(const Names& names) {
    for (const auto& name : names) {
        if (Store()->Knows(name)) continue;
        const std::string error = "no content is named '" + name + "'";
        if (!Store()->IsUnbuilt(name)) Faults::Report("[Bundles] " + error);
        throw std::runtime_error(error);
    }
}

// The names are checked first, because BundlesFor gives nothing for an unknown name, which would
// pass for complete.
std::deque<Manifest::Bundle> Missing(const Names& names) {
    RequireKnown(names);
    std::deque<Manifest::Bundle> missing;
    const auto store = Store();
    for (auto& bundle : store->BundlesFor(names)) {
        if (!store->Holds(bundle)) missing.push_back(std::move(bundle));
    }
    return missing;
}

std::uint64_t TotalBytes(const std::deque<Manifest::Bundle>& bundles) {
    std::uint64_t total = 0;
    for (const auto& bundle : bundles) total += bundle.size;
    return total;
}

/// Why the site's manifest could not be had, or no error.
Task<Failure> Refresh() {
    // With installed content there is no site to ask, which counts as success.
    if (siteUrl.empty()) co_return {};
    const HttpResponse reply = co_await Http::Send(
        {.url = siteUrl + "/" + std::string(Manifest::kFileName), .timeoutSeconds = kManifestTimeoutSeconds});
    if (!reply.Ok()) co_return Failure{reply.error, Trouble::Network};
    const auto adopted =
        Jobs::Run([store = Store(), text = reply.body] { return Keeping([&] { store->Adopt(text); }); });
    co_await adopted.Done();
    // Keeping returns the failures it foresees; an error that escaped it comes through the job and
    // counts as Data.
    co_return adopted.Succeeded() ? adopted.Value() : Failure{adopted.Error()};
}

Task<std::deque<Manifest::Bundle>> MissingAfterRefresh(Names names) {
    Failure failure = co_await Refresh();
    manifestIsFresh = failure.error.empty();
    // Asked after the refresh, since the new manifest may add names or change bundles. A failed
    // refresh is forgiven when nothing is missing.
    auto missing = Missing(names);
    if (!manifestIsFresh && !missing.empty()) {
        failure.error = "cannot get the manifest: " + failure.error;
        throw Described(failure);
    }
    co_return missing;
}

// The parameters are taken by value: they live in the coroutine, while the caller's are gone after
// the first suspension.
Routine Measure(Names names, Promise<std::int64_t> promise) {
    try {
        const bool hasLabel =
            std::ranges::any_of(names, [](const auto& name) { return Store()->IsLabel(name); });
        const auto missing = hasLabel ? co_await MissingAfterRefresh(names) : Missing(names);
        promise.Succeed(static_cast<std::int64_t>(TotalBytes(missing)));
    } catch (const std::runtime_error& error) {
        promise.Fail(error.what());
    }
}

/// One bundle on its way: over the network, then checked and stored on a worker.
class Fetch final {
public:
    explicit Fetch(const Manifest::Bundle& bundle)
        : bundle(bundle), call(Http::Send({.url = siteUrl + "/" + bundle.file, .maxBytes = bundle.size})) {}

    /// True once it has ended, well or not. The first failure of all goes into `failure`.
    bool Advance(Failure& failure) {
        // FetchAll calls this once a frame. A fetch passes through three states: call under way,
        // job under way, both done. An invalid `kept` marks that the response has come but its job
        // has not been started.
        if (!call.IsDone()) return false;
        if (!call.Response().Ok()) {
            Note(failure, {bundle.file + ": " + call.Response().error, Trouble::Network});
            return true;
        }
        if (!kept.IsValid()) {
            kept = Jobs::Run([store = Store(), bundle = bundle, bytes = call.Response().body] {
                return Keeping([&] { store->Keep(bundle, bytes); });
            });
        }
        if (!kept.IsDone()) return false;
        Note(failure, kept.Succeeded() ? kept.Value() : Failure{kept.Error()});
        return true;
    }

    std::uint64_t BytesToGo() const {
        // min keeps the unsigned subtraction from wrapping should more bytes be reported than the
        // manifest states.
        return call.IsDone() ? 0 : bundle.size - std::min(bundle.size, call.ReceivedBytes());
    }

private:
    static void Note(Failure& first, const Failure& outcome) {
        if (first.error.empty()) first = outcome;
    }

    Manifest::Bundle bundle;
    HttpCall call;
    Future<Failure> kept;
};

// Keeps up to four bundles under way and throws the first failure once those have ended. With
// nothing waiting the loop is skipped, so an empty list does not divide by a `total` of 0.
Routine FetchAll(std::deque<Manifest::Bundle> waiting, Promise<> promise) {
    const auto total = static_cast<float>(TotalBytes(waiting));
    std::list<Fetch> fetches;
    Failure failure;
    // After a failure, those under way may still finish: the retry will not need them again.
    while (!fetches.empty() || (failure.error.empty() && !waiting.empty())) {
        for (; failure.error.empty() && !waiting.empty() && fetches.size() < kParallelRequests;
             waiting.pop_front()) {
            fetches.emplace_back(waiting.front());
        }
        co_await NextFrame{};
        fetches.remove_if([&failure](Fetch& fetch) { return fetch.Advance(failure); });

        // Bundles of 100 and 300 bytes make a total of 400; with the first received and 100 bytes
        // of the second, 200 are to go and progress is 0.5.
        std::uint64_t toGo = TotalBytes(waiting);
        for (const Fetch& fetch : fetches) toGo += fetch.BytesToGo();
        if (failure.error.empty()) promise.SetProgress(1 - static_cast<float>(toGo) / total);
    }
    if (!failure.error.empty()) throw Described(failure);
}

Routine DownloadAfter(Future<> earlier, Names names, Promise<> promise) {
    try {
        // Waiting comes before asking what is missing, so that bundles the earlier download stored
        // are not fetched again.
        if (!earlier.IsDone()) co_await earlier.Done();
        std::deque<Manifest::Bundle> missing;
        if (manifestIsFresh) {
            missing = Missing(names);
        } else {
            missing = co_await MissingAfterRefresh(names);
        }
        // Should this fail because the site has changed since, the retry learns of it.
        manifestIsFresh = false;
        if (siteUrl.empty() && !missing.empty())
            throw std::runtime_error(missing.front().file + " is not installed");
        co_await FetchAll(std::move(missing), promise);
        promise.Succeed();
    } catch (const std::runtime_error& error) {
        Log::Error("[Bundles] Download failed: {}", error.what());
        promise.Fail(error.what());
    }
}

}  // namespace

void UseCache(Options options) {
    const std::filesystem::path root = RootOf(options);
    // Taken out whether it fits or not, so a prepared store is used at most once.
    std::optional<Prepared> ready = std::exchange(prepared, std::nullopt);
    const bool same = ready && ready->root == root && ready->cacheFolder == options.cacheFolder;
    // get() waits for the reading thread if it has not finished. With other folders a new store is
    // read here, and `ready` waits for its thread when it goes out of scope.
    SwapAssetStore(same ? ready->store.get() : std::make_shared<BundleStore>(root, options.cacheFolder));
    siteUrl = std::move(options.siteUrl);
}

void PrepareCache(const Options& options) {
    std::filesystem::path root = RootOf(options);
    try {
        auto store = std::async(std::launch::async, [root, cacheFolder = options.cacheFolder] {
            return std::make_shared<BundleStore>(root, cacheFolder);
        });
        prepared = Prepared{std::move(root), options.cacheFolder, std::move(store)};
    } catch (const std::system_error& error) {
        // Only a head start is lost: UseCache reads the manifests itself.
        Log::Warning("[Bundles] cannot read ahead: {}", error.what());
    }
}

void UseInstalled(const std::filesystem::path& root) {
    // An empty cache folder makes the store read site/ in place, and the cleared address keeps
    // Refresh from asking for a manifest.
    SwapAssetStore(std::make_shared<BundleStore>(root, ""));
    siteUrl.clear();
}

Future<std::int64_t> MissingBytes(Names names) {
    const Promise<std::int64_t> promise;
    StartTask(Measure(std::move(names), promise));
    return promise.GetFuture();
}

Future<> Download(Names names) {
    const Promise<> promise;
    // The exchange puts this download's future in line and hands the one before to the coroutine,
    // so calls form a chain in the order they were made.
    StartTask(DownloadAfter(std::exchange(latestDownload, promise.GetFuture()), std::move(names), promise));
    return promise.GetFuture();
}

Trouble TroubleOf(std::string_view error) {
    for (std::size_t trouble = 0; trouble < std::size(kTroubleNames); ++trouble) {
        // Matches the prefix that Described writes: "disk: cannot write" fits index 1 and gives
        // Trouble::Disk. The colon and space are part of the match.
        if (error.starts_with(std::string(kTroubleNames[trouble]) + ": "))
            return static_cast<Trouble>(trouble);
    }
    return Trouble::Network;
}

std::vector<AssetName> AssetsLabelled(std::string_view label) {
    return Store()->AssetsLabelled(label);
}

bool Clear(const std::string& name) {
    // An unknown name gives false. &= still tries the other bundles after one could not be
    // removed. Bundles that other names share are removed too.
    bool cleared = Store()->Knows(name);
    for (const auto& bundle : Store()->BundlesFor({&name, 1})) cleared &= Store()->Remove(bundle);
    return cleared;
}

bool ClearAll() {
    return Store()->RemoveAll();
}

}  // namespace mibbo::Bundles
