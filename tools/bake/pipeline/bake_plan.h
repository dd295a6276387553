#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/compiler.h"
#include "bake/pipeline/refusals.h"
#include "bake/pipeline/source_tree.h"
#include "engine/assets/key_index.h"

namespace mibbo::bake {

struct PlannedItem {
    Item item;
    /// Its name in the cache.
    std::string hash;
};

/// Everything that the sources yield, in an order that does not depend on timing.
struct BakePlan {
    std::vector<PlannedItem> items;
    /// Which of `items` promised each asset.
    std::map<AssetName, std::size_t> makers;
    KeyIndex keys;
};

BakePlan MakePlan(SourceTree& sources, const std::filesystem::path& projectRoot, Refusals& refusals);

}  // namespace mibbo::bake
