#include "bake/bake.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "bake/files.h"
#include "bake/pipeline/bakery.h"
#include "bake/pipeline/delivery.h"
#include "bake/process.h"

namespace mibbo::bake {
namespace {

/// One line that rewrites itself on a terminal; in a log, a line now and then.
class ProgressLine final {
public:
    ~ProgressLine() {
        if (onTerminal) fmt::print(stderr, "\r\033[K");
    }

    void Show(const Item& item, std::size_t finished, std::size_t all) {
        const std::scoped_lock lock(mutex);
        const auto now = std::chrono::steady_clock::now();
        if (!onTerminal && now - shownAt < std::chrono::seconds(5)) return;
        shownAt = now;
        const auto line =
            fmt::format("[{}/{}] Baking {:.60}", finished, all, item.source ? item.source->path : "");
        fmt::print(stderr, "{}", onTerminal ? "\r\033[K" + line : line + "\n");
    }

private:
    bool onTerminal = isatty(STDERR_FILENO) != 0;
    std::mutex mutex;
    std::chrono::steady_clock::time_point shownAt = std::chrono::steady_clock::now();
};

/// Gives the number of items that were handed out.
std::size_t DrawInChildren(const BakeOptions& options, const std::vector<std::string>& itemHashes) {
    // A child takes as long to start as several icons take to draw.
    constexpr std::size_t kFewestItems = 8;
    // Each keeps about two cores busy, and holds some hundreds of megabytes.
    const std::size_t childCount = std::min(std::thread::hardware_concurrency() / 2 + 1, 6U);
    if (itemHashes.size() < kFewestItems || childCount < 2) return 0;
    if (options.showProgress) fmt::print(stderr, "\nDrawing {} icons and films\n", itemHashes.size());

    // A child that fails is not heard: its items are then done here, and refused with file and line.
    std::vector<std::future<void>> children;
    for (std::size_t child = 0; child < childCount; ++child) {
        std::vector<std::string> command{options.ownProgram,
                                         "--content",
                                         std::filesystem::absolute(options.content),
                                         "--out",
                                         std::filesystem::absolute(options.out),
                                         "--only"};
        for (std::size_t item = child; item < itemHashes.size(); item += childCount)
            command.push_back(itemHashes[item]);
        children.push_back(
            std::async(std::launch::async, [command] { RunProgram(command, WorkFolder().Path()); }));
    }
    return itemHashes.size();
}

}  // namespace

BakeReport Bake(const BakeOptions& options) {
    const auto content = std::filesystem::canonical(options.content);
    SourceTree sources(content);
    Refusals refusals(sources);
    const BakePlan plan = MakePlan(sources, content.parent_path(), refusals);
    const Cache cache(options.out / "bake-cache");
    Bakery bakery(sources, plan, cache, refusals);

    // A child draws what it is handed, whatever the environment says.
    if (!options.onlyItems.empty()) {
        bakery.BakeOnly(options.onlyItems);
        return {options.onlyItems.size(), bakery.JobsRun(), 0, refusals.Sorted()};
    }
    bakery.draft = options.draft;

    std::size_t handedOut = 0;
    Bakery::Delegate delegate;
    if (!options.ownProgram.empty())
        delegate = [&](const auto& itemHashes) { handedOut = DrawInChildren(options, itemHashes); };
    if (options.showProgress) {
        ProgressLine line;
        bakery.BakeAll(std::bind_front(&ProgressLine::Show, &line), delegate);
    } else {
        bakery.BakeAll(nullptr, delegate);
    }
    try {
        Deliver(bakery, options.out);
        cache.Trim(options.spareCacheBytes);
    } catch (const std::exception& error) {
        refusals.Add(error, nullptr);
    }
    return {plan.items.size(), bakery.JobsRun() + handedOut, bakery.LeftOutOfDate(), refusals.Sorted()};
}

}  // namespace mibbo::bake
