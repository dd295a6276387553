#include "bake/bake.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>

#include "bake/pipeline/bakery.h"
#include "bake/pipeline/delivery.h"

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

}  // namespace

BakeReport Bake(const BakeOptions& options) {
    const auto content = std::filesystem::canonical(options.content);
    SourceTree sources(content);
    Refusals refusals(sources);
    const BakePlan plan = MakePlan(sources, content.parent_path(), refusals);
    const Cache cache(options.out / "bake-cache");
    Bakery bakery(sources, plan, cache, refusals);

    if (options.showProgress) {
        ProgressLine line;
        bakery.BakeAll([&line](const Item& item, std::size_t finished, std::size_t all) {
            line.Show(item, finished, all);
        });
    } else {
        bakery.BakeAll(nullptr);
    }
    try {
        Deliver(bakery, options.out);
        cache.Trim(options.spareCacheBytes);
    } catch (const std::exception& error) {
        refusals.Add(error, nullptr);
    }
    return {plan.items.size(), bakery.JobsRun(), refusals.Sorted()};
}

}  // namespace mibbo::bake
