/*
 * Works out which items the sources yield, before anything is baked. Each source goes to one
 * compiler, and each compiler also gets one call for all its sources together. The calls run in
 * parallel, each collecting into its own Planning; afterwards a single thread admits their items
 * in the order of the calls, which settles who keeps a contested asset.
 */
#include "bake/pipeline/bake_plan.h"

#include <fmt/format.h>

#include "bake/parallel.h"
#include "bake/pipeline/code_version.h"

namespace mibbo::bake {
namespace {

/// One call of a compiler, and the items it added.
class Planning final : public Plan {
public:
    Planning(SourceTree& sources, Refusals& refusals, const Compiler& compiler, const Source* source)
        : compiler(compiler), source(source), sources(sources), refusals(refusals) {}

    const Source* FindSource(std::string_view path) override { return sources.FindSource(path); }
    std::vector<const Source*> Sources(std::string_view suffix) override { return sources.Sources(suffix); }
    std::optional<Color> FindColor(std::string_view text) override { return sources.FindColor(text); }
    void Report(const std::exception& refusal) override { refusals.Add(refusal, source); }

    // Adds the source's path and the promised assets to whatever the compiler hashed, so that
    // items with equal input but different output get different cache names. The lock lets a
    // compiler add items from several threads.
    void Add(Item item) override {
        if (!item.source) item.source = source;
        item.hash.Add(item.source ? item.source->path : "");
        for (const auto& asset : item.assets) item.hash.Add(asset.kind).Add(asset.key);
        const std::scoped_lock lock(mutex);
        items.push_back(std::move(item));
    }

    const Compiler& compiler;
    /// Null for the call that plans all of the compiler's sources together.
    const Source* source;
    // MakePlan reads these without the lock, once all calls have returned.
    std::vector<Item> items;

private:
    SourceTree& sources;
    Refusals& refusals;
    std::mutex mutex;
};

// The longest matching suffix wins, whatever the order of the compilers: for door.sheet.svg,
// .sheet.svg (10) beats .svg (4). On a tie the first compiler stays.
const Compiler* CompilerOf(const Source& source) {
    const Compiler* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& compiler : Compilers()) {
        for (const auto& suffix : compiler->Suffixes()) {
            if (suffix.size() <= bestLength || !source.path.ends_with(suffix)) continue;
            best = compiler.get();
            bestLength = suffix.size();
        }
    }
    return best;
}

/// Adds the item unless it promises an asset that another did.
void Admit(Item item, const std::string& version, BakePlan& plan, Refusals& refusals) {
    const auto pathOf = [](const Item& of) { return of.source ? of.source->path : ""; };
    // All assets are checked before any is recorded, so a refused item leaves nothing behind in
    // makers or keys.
    for (const auto& asset : item.assets) {
        const auto rival = plan.makers.find(asset);
        if (rival == plan.makers.end()) continue;
        const auto message = fmt::format("the {} '{}' is also made by {}", asset.kind, asset.key,
                                         pathOf(plan.items[rival->second].item));
        refusals.Add(Refusal(pathOf(item), 0, message), nullptr);
        return;
    }
    for (const auto& asset : item.assets) {
        // The size is the index that the item gets from push_back below.
        plan.makers.emplace(asset, plan.items.size());
        plan.keys.Add(asset.kind, asset.key);
    }
    // With the code version in the hash, a change to a compiler's code makes its earlier cache
    // entries miss.
    auto hash = item.hash.Add(version).Hex();
    plan.items.push_back({std::move(item), std::move(hash)});
}

}  // namespace

BakePlan MakePlan(SourceTree& sources, const std::filesystem::path& projectRoot, Refusals& refusals) {
    std::vector<std::unique_ptr<Planning>> calls;
    std::map<const Compiler*, std::vector<const Source*>> sourcesOf;
    std::map<const Compiler*, std::string> versions;
    for (const Source* source : sources.Sources("")) {
        if (const Compiler* compiler = CompilerOf(*source)) {
            sourcesOf[compiler].push_back(source);
            calls.push_back(std::make_unique<Planning>(sources, refusals, *compiler, source));
        } else {
            refusals.Add(Refusal(source->path, 0, "no format has this suffix; see content/README.md"),
                         source);
        }
    }
    for (const auto& compiler : Compilers()) {
        // Gives a compiler without sources an empty list, so that the lookup with at() below
        // succeeds. The map must not change once the threads read it.
        sourcesOf.try_emplace(compiler.get());
        versions[compiler.get()] = CodeVersion(projectRoot, compiler->Code());
        // These calls come after those for single sources, so an asset planned from one source
        // wins over the same asset planned together.
        calls.push_back(std::make_unique<Planning>(sources, refusals, *compiler, nullptr));
    }

    InParallel(calls.size(), [&](std::size_t index) {
        Planning& call = *calls[index];
        try {
            if (call.source) {
                call.compiler.PlanSource(*call.source, call);
            } else {
                call.compiler.PlanTogether(sourcesOf.at(&call.compiler), call);
            }
        } catch (const std::exception& error) {
            // A refusal ends only its own call. Items that the call added before it are still
            // admitted.
            call.Report(error);
        }
    });

    BakePlan plan;
    for (const auto& call : calls) {
        for (auto& item : call->items) Admit(std::move(item), versions[&call->compiler], plan, refusals);
    }
    return plan;
}

}  // namespace mibbo::bake
