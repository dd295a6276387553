/*
 * Brings the items of a plan up to date. The scheduler calls Bake for an item, which takes an
 * outcome from the cache if every fact recorded with it would get the same answer today, and runs
 * the job otherwise. Answering a fact about an asset waits for the item that makes it, so checking
 * one item can bake others first. Finished assets are published in a map under the mutex, where
 * Await finds them.
 */
#include "bake/pipeline/bakery.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/pipeline/job_asset_store.h"
#include "bake/pipeline/running_job.h"

namespace mibbo::bake {
namespace {

std::vector<bool> MainThreadFlags(const BakePlan& plan) {
    std::vector<bool> flags;
    for (const auto& planned : plan.items) flags.push_back(planned.item.onMainThread);
    return flags;
}

}  // namespace

// outcomes gets its full size here and must never be resized: baked points into it, and each item
// writes its own slot.
Bakery::Bakery(SourceTree& sources, const BakePlan& plan, const Cache& cache, Refusals& refusals)
    : sources(sources),
      plan(plan),
      cache(cache),
      refusals(refusals),
      engineStore(std::make_shared<JobAssetStore>(*this)),
      scheduler(MainThreadFlags(plan), [this](std::size_t item) { Bake(item); }),
      outcomes(plan.items.size()) {}

void Bakery::BakeAll(Progress report, const Delegate& delegate) {
    progress = std::move(report);
    auto before = SwapAssetStore(engineStore);
    if (delegate) {
        // Bakes the other items first, so that the assets they make are there when the main
        // thread's items are checked. RunAll below then finds in the cache whatever the delegate
        // put there.
        scheduler.RunOffMainThread();
        delegate(OutOfDateOnMainThread());
    }
    scheduler.RunAll();
    SwapAssetStore(std::move(before));
}

void Bakery::BakeOnly(const std::vector<std::string>& itemHashes) {
    auto before = SwapAssetStore(engineStore);
    for (std::size_t item = 0; item < plan.items.size(); ++item) {
        // A hash that no planned item has is passed over silently.
        if (std::ranges::count(itemHashes, plan.items[item].hash) > 0) scheduler.RunNow(item);
    }
    SwapAssetStore(std::move(before));
}

std::vector<std::string> Bakery::OutOfDateOnMainThread() {
    std::vector<std::string> hashes;
    for (std::size_t item = 0; item < plan.items.size(); ++item) {
        const PlannedItem& planned = plan.items[item];
        // An item may already have its outcome because another one waited for it. In a draft, an
        // earlier drawing counts as an outcome too, so that item is not listed.
        if (planned.item.onMainThread && !outcomes[item] && !Recall(item).outcome)
            hashes.push_back(planned.hash);
    }
    return hashes;
}

Bakery::Recalled Bakery::Recall(std::size_t item) {
    std::vector<Outcome> earlier = cache.Recall(plan.items[item].hash);
    // Cache::Remember puts new outcomes in front, so the latest one that holds is taken, and
    // front() below is the latest of all.
    for (Outcome& outcome : earlier) {
        if (StillHolds(item, outcome)) return {std::move(outcome)};
    }
    if (!draft || !plan.items[item].item.draws || earlier.empty()) return {};
    return {std::move(earlier.front()), true};
}

const Outcome* Bakery::OutcomeOf(std::size_t item) const {
    return outcomes[item] ? &*outcomes[item] : nullptr;
}

const BakedAsset& Bakery::Await(std::size_t asker, const AssetName& asset) {
    const auto maker = plan.makers.find(asset);
    // False means that waiting would close a circle of items that need each other.
    if (maker != plan.makers.end() && !scheduler.Await(asker, maker->second)) {
        throw std::runtime_error(
            fmt::format("needs the {} '{}', which needs this in turn", asset.kind, asset.key));
    }
    // Locked only after the wait: the maker needs this mutex to publish its assets, so holding it
    // while waiting would block both.
    const std::scoped_lock lock(mutex);
    if (const auto found = baked.find(asset); found != baked.end()) return *found->second;
    // The maker has finished without publishing the asset.
    if (maker != plan.makers.end()) throw NeedsRefusedAsset(asset);
    throw std::runtime_error(fmt::format("there is no {} '{}'", asset.kind, asset.key));
}

bool Bakery::HasBaked(const AssetName& asset) {
    const std::scoped_lock lock(mutex);
    return baked.contains(asset);
}

std::string Bakery::Answer(std::size_t asker, const Fact& fact) {
    const auto& question = fact.question;
    Hash hash;
    try {
        switch (fact.topic) {
            case Fact::Topic::Source: return sources.Fingerprint(question.at(0));
            case Fact::Topic::Sources:
                for (const Source* source : sources.Sources(question.at(0))) {
                    // With paths and fingerprints both hashed, the answer changes when a source is
                    // added, removed, renamed or edited.
                    hash.Add(source->path).Add(sources.Fingerprint(source->path));
                }
                break;
            case Fact::Topic::Color: {
                const auto color = sources.FindColor(question.at(0));
                return color ? fmt::format("{} {} {} {}", color->r, color->g, color->b, color->a) : "";
            }
            case Fact::Topic::Key:
                return plan.keys.Find(question.at(0), question.at(1), question.at(2)).value_or("");
            case Fact::Topic::Keys:
                for (const auto& key : plan.keys.Keys(question.at(0))) hash.Add(key);
                break;
            case Fact::Topic::Asset: {
                const BakedAsset& asset = Await(asker, {question.at(0), question.at(1)});
                hash.Add(asset.blob.sha256);
                // Only the names of the dependencies count; new bytes in one of them do not alter
                // this answer by themselves.
                for (const auto& dependency : asset.dependencies) hash.Add(dependency.Path());
            }
        }
    } catch (const std::exception& error) {
        // A failure is an answer as well, so a fact recorded with this text holds for as long as
        // the same failure occurs.
        return error.what();
    }
    return hash.Hex();
}

void Bakery::Bake(std::size_t item) {
    const PlannedItem& planned = plan.items[item];
    try {
        Recalled recalled = Recall(item);
        outcomes[item] = std::move(recalled.outcome);
        if (recalled.outOfDate) ++leftOutOfDate;
        if (!outcomes[item]) {
            ++jobsRun;
            if (progress) progress(planned.item, finished, plan.items.size());
            RunningJob job(*this, item);
            outcomes[item] = job.Run();
            // An incomplete job's outcome serves this bake but is not stored, so a later bake
            // cannot recall it.
            if (outcomes[item] && job.IsComplete()) cache.Remember(planned.hash, *outcomes[item]);
        }
    } catch (const std::exception& error) {
        refusals.Add(error, planned.item.source);
    }
    // Refused items count too, so the number still reaches the size of the plan.
    ++finished;
    if (!outcomes[item]) return;
    const std::scoped_lock lock(mutex);
    for (const auto& asset : outcomes[item]->assets) baked.emplace(asset.name, &asset);
}

// Stops at the first changed answer, so an asset that mattered only because of an earlier answer
// is not baked for nothing. An outcome without facts holds.
bool Bakery::StillHolds(std::size_t item, const Outcome& outcome) {
    // In the order asked: a later question may make sense only after the earlier answers.
    return std::ranges::all_of(outcome.facts,
                               [&](const Fact& fact) { return Answer(item, fact) == fact.answer; });
}

}  // namespace mibbo::bake
