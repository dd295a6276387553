#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "bake/pipeline/bake_plan.h"
#include "bake/pipeline/cache.h"
#include "bake/pipeline/scheduler.h"

namespace mibbo::bake {

class JobAssetStore;

/// Brings every item of a plan up to date, from the cache or by running its job.
class Bakery final {
public:
    /// Told, from any thread, of each job that starts, and how many items are finished.
    using Progress = std::function<void(const Item& item, std::size_t finished, std::size_t all)>;

    Bakery(SourceTree& sources, const BakePlan& plan, const Cache& cache, Refusals& refusals);

    /// Given the hashes of the main thread's items that are out of date, it may get them into the cache by
    /// other means. Whatever it leaves undone is done afterwards.
    using Delegate = std::function<void(const std::vector<std::string>& itemHashes)>;

    void BakeAll(Progress progress, const Delegate& delegate);
    /// Only those items, and what they need.
    void BakeOnly(const std::vector<std::string>& itemHashes);

    /// Null for an item that was refused.
    const Outcome* OutcomeOf(std::size_t item) const;
    std::size_t JobsRun() const { return jobsRun; }
    std::size_t LeftOutOfDate() const { return leftOutOfDate; }

    /// Waits for the asset on behalf of the item `asker`. Throws when it cannot be had.
    const BakedAsset& Await(std::size_t asker, const AssetName& asset);
    bool HasBaked(const AssetName& asset);
    /// What the question of a fact would be answered now.
    std::string Answer(std::size_t asker, const Fact& fact);

    SourceTree& sources;
    const BakePlan& plan;
    const Cache& cache;
    Refusals& refusals;
    const std::shared_ptr<JobAssetStore> engineStore;
    /// A drawing whose outcome no longer holds takes its latest earlier one, if it has one, instead of being
    /// drawn again. That one stays in the cache as it was, so the next full bake draws it.
    bool draft = false;

private:
    struct Recalled {
        std::optional<Outcome> outcome;
        /// A draft's earlier drawing, standing in for one that no longer holds.
        bool outOfDate = false;
    };

    void Bake(std::size_t item);
    /// An outcome in the cache that still holds or, in a draft of a drawing, the latest earlier one. Both
    /// come from one reading of the cache, which is on disk.
    Recalled Recall(std::size_t item);
    std::vector<std::string> OutOfDateOnMainThread();
    bool StillHolds(std::size_t item, const Outcome& outcome);

    Scheduler scheduler;
    Progress progress;
    std::vector<std::optional<Outcome>> outcomes;
    std::atomic<std::size_t> finished = 0;
    std::atomic<std::size_t> jobsRun = 0;
    std::atomic<std::size_t> leftOutOfDate = 0;
    std::mutex mutex;
    std::map<AssetName, const BakedAsset*> baked;
};

}  // namespace mibbo::bake
