#pragma once

#include <atomic>
#include <functional>

#include "engine/assets/asset_store.h"

namespace mibbo::bake {

class Bakery;
class RunningJob;

/// Lets the engine load from the bake in progress, on behalf of the job on the main thread, which
/// thereby knows what it has read. One serves all jobs, so that an asset is decoded only once.
class JobAssetStore final : public AssetStore {
public:
    explicit JobAssetStore(Bakery& bakery) : bakery(bakery) {}

    /// Calls may nest: a job runs inside another that asked for its asset.
    void Serve(RunningJob& job, const std::function<void()>& work);

    std::optional<std::string> Find(std::string_view kind, std::string_view tail,
                                    std::string_view folder) override;
    std::vector<std::string> Keys(std::string_view kind) override;
    bool IsUnbuilt(std::string_view name) override;
    std::vector<AssetName> Dependencies(const AssetName& asset) override;
    std::string Read(const AssetName& asset) override;
    void OnLoad(const AssetName& asset) override;

private:
    RunningJob& Served() const;

    Bakery& bakery;
    std::atomic<RunningJob*> served = nullptr;
};

}  // namespace mibbo::bake
