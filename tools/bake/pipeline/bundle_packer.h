#pragma once

#include <vector>

#include "bake/pipeline/cache.h"

namespace mibbo::bake {

/// A zip archive of the assets, stored in the cache. The same assets give the same bytes.
Blob PackBundle(const std::vector<BakedAsset>& assets, const Cache& cache);

}  // namespace mibbo::bake
