/*
 * Finds, reads and decodes assets by kind and reference, sharing each decoded one between its
 * users. The current library pairs a store with what was decoded from it, and is replaced as a
 * whole when the store is swapped. A load resolves the reference to a full key, decodes
 * dependencies first if asked to, then reuses the asset in memory or reads and decodes it anew.
 * Direct loads turn failure into null, while those on workers pass it on through the future.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/assets/bundle_store.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"

namespace mibbo {
namespace {

using Loaded = std::shared_ptr<const AssetData>;

// A static inside the function, because kinds register during static initialisation, perhaps
// before this file's own globals exist.
std::map<std::string_view, AssetKind>& Kinds() {
    static std::map<std::string_view, AssetKind> kinds;
    return kinds;
}

/// The decoded assets of one store. Thread-safe.
class Library final {
public:
    explicit Library(std::shared_ptr<AssetStore> store) : store(std::move(store)) {}

    /// Null for something listed as unbuilt; throws for every other failure.
    Loaded Load(const AssetKind& kind, std::string_view reference, bool withDependencies) {
        const auto key = store->Find(kind.name, reference, "");
        if (!key && store->IsUnbuilt(reference)) return nullptr;
        if (!key) throw std::runtime_error("there is none of that name");
        const AssetName name{std::string(kind.name), *key};
        // The set starts with the asset itself, so a cycle back to it ends the walk.
        if (std::set<AssetName> seen{name}; withDependencies) LoadDependencies(name, seen);
        return Decoded(kind, name);
    }

    void ForgetRecent() {
        // Declared before the lock and so destroyed after it: assets freed here run their
        // destructors with the mutex released.
        std::set<Loaded> released;
        const std::scoped_lock lock(mutex);
        released.swap(recent);
    }

    const std::shared_ptr<AssetStore> store;

private:
    struct Slot {
        std::mutex decoding;
        std::weak_ptr<const AssetData> asset;
    };

    void LoadDependencies(const AssetName& name, std::set<AssetName>& seen) {
        for (const auto& dependency : store->Dependencies(name)) {
            // If two assets share a dependency, it is walked and decoded only for the first.
            if (!seen.insert(dependency).second) continue;
            LoadDependencies(dependency, seen);
            // A kind that no code loads has no decoder and is skipped, though its own dependencies
            // were still walked.
            if (const auto kind = Kinds().find(dependency.kind); kind != Kinds().end())
                Decoded(kind->second, dependency);
        }
    }

    Loaded Decoded(const AssetKind& kind, const AssetName& name) {
        store->OnLoad(name);
        std::unique_lock lock(mutex);
        // Map nodes stay put when others are inserted and no slot is ever erased, so the reference
        // outlives the lock.
        Slot& slot = slots[name];
        lock.unlock();

        // One lock per asset: a second thread wanting the same one waits here, then finds it
        // decoded, while other assets decode in parallel.
        const std::scoped_lock decoding(slot.decoding);
        Loaded asset = slot.asset.lock();
        if (!asset) {
            const auto fresh = Decode(kind, name);
            fresh->key = name.key;
            slot.asset = asset = fresh;
        }
        lock.lock();
        // The weak pointer in the slot keeps nothing alive; this entry does, until ForgetRecent.
        recent.insert(asset);
        return asset;
    }

    std::shared_ptr<AssetData> Decode(const AssetKind& kind, const AssetName& name) {
        std::string bytes = store->Read(name);
        try {
            return kind.decode({name.key, std::move(bytes)});
        } catch (const std::exception& error) {
            // Well-formed bytes that do not decode may be a damaged copy rather than a mistake in the
            // content.
            if (!store->DiscardIfDamaged(name)) throw;
            throw AssetUnavailable(
                fmt::format("{}, from a damaged bundle, to be fetched again", error.what()));
        }
    }

    std::mutex mutex;
    std::map<AssetName, Slot> slots;
    /// Kept although no handle may be, so that what a scene spawns later is not decoded in mid-play.
    std::set<Loaded> recent;
};

std::mutex libraryMutex;
std::shared_ptr<Library> library;

std::shared_ptr<Library> CurrentLibrary() {
    const std::scoped_lock lock(libraryMutex);
    if (!library)
        library = std::make_shared<Library>(std::make_shared<BundleStore>(Application::RootFolder(), ""));
    return library;
}

const FrameHook kShutdown{Phase::Shutdown, [] {
                              if (library) library->ForgetRecent();
                          }};

std::string Failure(const AssetKind& kind, std::string_view reference, std::string_view reason) {
    return fmt::format("[Assets] Cannot load the {} '{}': {}", kind.name, reference, reason);
}

}  // namespace

bool AssetKind::Register(AssetKind kind) {
    return Kinds().emplace(kind.name, kind).second;
}

std::shared_ptr<AssetStore> SwapAssetStore(std::shared_ptr<AssetStore> store) {
    // Null leaves no library, and CurrentLibrary makes the default one at next use. The old
    // library is let go after the lock is.
    std::shared_ptr<Library> other = store ? std::make_shared<Library>(std::move(store)) : nullptr;
    const std::scoped_lock lock(libraryMutex);
    library.swap(other);
    return other ? other->store : nullptr;
}

std::shared_ptr<AssetStore> CurrentAssetStore() {
    return CurrentLibrary()->store;
}

bool Assets::Exists(std::string_view kind, std::string_view reference) {
    return CurrentAssetStore()->Find(kind, reference, "").has_value();
}

Loaded Assets::Load(const AssetKind& kind, std::string_view reference) {
    try {
        return CurrentLibrary()->Load(kind, reference, false);
    } catch (const std::exception& error) {
        Faults::Report(Failure(kind, reference, error.what()));
        return nullptr;
    }
}

Future<Loaded> Assets::LoadAsync(const AssetKind& kind, std::string_view reference) {
    // Assets that still have handles survive this and are found again through their slots.
    if (kind.name == "scene") CurrentLibrary()->ForgetRecent();
    // The job holds its own share of the library, so swapping the store meanwhile does not pull it
    // away.
    return Jobs::Run([from = CurrentLibrary(), kind, reference = std::string(reference)] {
        try {
            if (Loaded asset = from->Load(kind, reference, true)) return asset;
            // A future has no quiet null here: an unbuilt asset becomes a warning and an
            // exception, where Load just returns null.
            throw AssetUnavailable("it is not built yet");
        } catch (const AssetUnavailable& error) {
            Log::Write(Log::Level::Warning, Failure(kind, reference, error.what()));
            throw;
        } catch (const std::exception& error) {
            Faults::Report(Failure(kind, reference, error.what()));
            throw;
        }
    });
}

}  // namespace mibbo
