#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace mibbo::bake {

struct BakeOptions {
    std::filesystem::path content;
    /// Receives share/mibbo/ and site/, and holds bake-cache/.
    std::filesystem::path out;
    bool showProgress = false;
    /// How much the cache may keep of what this bake does not use.
    std::uintmax_t spareCacheBytes = 512 << 20;
    /// The baker's own program. One process draws one icon or film at a time, so when there are many,
    /// copies of this share them out. Empty: all are drawn here.
    std::filesystem::path ownProgram;
    /// For such a copy: it bakes only the items with these hashes, into the cache, and delivers nothing.
    std::vector<std::string> onlyItems;
    /// An icon or film whose inputs changed keeps its latest earlier picture, if it has one, instead of
    /// being drawn again. For a quick look at a change; a bake without it redraws what this left.
    bool draft = false;
};

struct BakeReport {
    std::size_t items = 0;
    /// Those that were not in the cache.
    std::size_t jobsRun = 0;
    /// Icons and films that a draft left as they were last drawn.
    std::size_t leftOutOfDate = 0;
    /// Each with its file and line. All that they do not concern has been written.
    std::vector<std::string> refusals;
};

/// Call it on the thread that runs the engine.
BakeReport Bake(const BakeOptions& options);

}  // namespace mibbo::bake
