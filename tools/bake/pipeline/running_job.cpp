/*
 * Carries one item's job from start to outcome. The job's questions go through Note, which stores
 * each once with the bakery's answer, before they are looked up in the sources, the plan or, by
 * Await, among the assets of the bake. What the job writes goes into the cache at once, and into
 * the outcome as names and blobs. Run then checks and completes that outcome and moves it out, so
 * an object runs only once.
 */
#include "bake/pipeline/running_job.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/pipeline/job_asset_store.h"
#include "engine/assets/manifest.h"
#include "engine/core/faults.h"

namespace mibbo::bake {

std::optional<Outcome> RunningJob::Run() {
    const Item& planned = bakery.plan.items[item].item;
    if (planned.onMainThread) {
        const int faultsBefore = Faults::Count();
        bakery.engineStore->Serve(*this, [&] { planned.run(*this); });
        if (!refused && Faults::Count() > faultsBefore)
            throw std::runtime_error("the engine met a fault; see the log");
    } else {
        planned.run(*this);
    }
    if (refused) return std::nullopt;

    // A job that went on without a refused asset may leave promised ones out; any other must write
    // each exactly once.
    for (const auto& promised : planned.assets) {
        if (complete && std::ranges::count(outcome.assets, promised, &BakedAsset::name) != 1) {
            throw std::logic_error(
                fmt::format("the job did not write the {} '{}' once", promised.kind, promised.key));
        }
    }
    // Shared dependencies go to every asset, but none is left depending on itself: with A and B
    // shared, asset A with its own B and C ends up with B and C.
    for (auto& asset : outcome.assets) {
        auto all = sharedDependencies;
        all.insert(asset.dependencies.begin(), asset.dependencies.end());
        all.erase(asset.name);
        asset.dependencies.assign(all.begin(), all.end());
    }
    return std::move(outcome);
}

const Source* RunningJob::FindSource(std::string_view path) {
    Note(Fact::Topic::Source, {std::string(path)});
    return bakery.sources.FindSource(path);
}

std::vector<const Source*> RunningJob::Sources(std::string_view suffix) {
    Note(Fact::Topic::Sources, {std::string(suffix)});
    return bakery.sources.Sources(suffix);
}

std::optional<Color> RunningJob::FindColor(std::string_view text) {
    Note(Fact::Topic::Color, {std::string(text)});
    return bakery.sources.FindColor(text);
}

std::optional<std::string> RunningJob::Find(std::string_view kind, std::string_view tail,
                                            std::string_view folder) {
    Note(Fact::Topic::Key, {std::string(kind), std::string(tail), std::string(folder)});
    return bakery.plan.keys.Find(kind, tail, folder);
}

std::vector<std::string> RunningJob::Keys(std::string_view kind) {
    Note(Fact::Topic::Keys, {std::string(kind)});
    return bakery.plan.keys.Keys(kind);
}

void RunningJob::DependOn(AssetName asset) {
    const std::scoped_lock lock(mutex);
    sharedDependencies.insert(std::move(asset));
}

const std::string& RunningJob::Read(const AssetName& asset) {
    // The mutex is recursive, as Await and Note lock it again. The reference returned stays good
    // because map entries do not move and none is erased while the job lives.
    const std::scoped_lock lock(mutex);
    if (const auto found = bytesRead.find(asset); found != bytesRead.end()) return found->second;
    return bytesRead.emplace(asset, bakery.cache.Load(Await(asset).blob)).first->second;
}

void RunningJob::Prepare(const AssetName& asset) {
    const std::scoped_lock lock(mutex);
    std::set<AssetName> seen{asset};
    std::vector<AssetName> open{asset};
    while (!open.empty()) {
        const BakedAsset& baked = Await(open.back());
        // Await was given a reference to the last entry, so the pop has to come after it.
        open.pop_back();
        for (const auto& dependency : baked.dependencies) {
            if (seen.insert(dependency).second) open.push_back(dependency);
        }
    }
}

void RunningJob::Write(AssetName asset, std::string bytes, std::vector<AssetName> dependencies) {
    if (!StaysInside(asset.Path())) throw std::runtime_error(fmt::format("'{}' cannot be a key", asset.key));
    // Stored before the lock is taken, so that other threads of the job are not held up meanwhile.
    const Blob blob = bakery.cache.Store(bytes);
    const std::scoped_lock lock(mutex);
    outcome.assets.push_back({std::move(asset), blob, std::move(dependencies)});
}

void RunningJob::WriteSiteFile(std::string path, std::string bytes) {
    if (!StaysInside(path)) throw std::runtime_error(fmt::format("'{}' lies outside the site", path));
    const Blob blob = bakery.cache.Store(bytes);
    const std::scoped_lock lock(mutex);
    outcome.siteFiles.push_back({std::move(path), blob});
}

// Does not stop the job: it may report more, and Run gives nothing in the end.
void RunningJob::Report(const std::exception& refusal) {
    bakery.refusals.Add(refusal, bakery.plan.items[item].item.source);
    const std::scoped_lock lock(mutex);
    refused = true;
}

std::filesystem::path RunningJob::ScratchFolder() {
    const std::scoped_lock lock(mutex);
    if (!scratch) scratch.emplace();
    return scratch->Path();
}

const BakedAsset& RunningJob::Await(const AssetName& asset) {
    const std::scoped_lock lock(mutex);
    Note(Fact::Topic::Asset, {asset.kind, asset.key});
    try {
        return bakery.Await(item, asset);
    } catch (const NeedsRefusedAsset&) {
        // The job may catch this and go on; Run then no longer insists on the promised assets.
        complete = false;
        throw;
    }
}

void RunningJob::Note(Fact::Topic topic, std::vector<std::string> question) {
    const std::scoped_lock lock(mutex);
    // Asking again changes nothing: the first answer stands, and a question takes one place in the
    // facts.
    if (!asked.emplace(topic, question).second) return;
    Fact fact{topic, std::move(question)};
    fact.answer = bakery.Answer(item, fact);
    outcome.facts.push_back(std::move(fact));
}

}  // namespace mibbo::bake
