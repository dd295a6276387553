// The last step of a bake: baked assets into bundles, and bundles to where the app and a web server
// find them (content/docs/bundles.md).
#pragma once

#include <filesystem>

#include "bake/pipeline/bakery.h"

namespace mibbo::bake {

/// Makes share/mibbo/ and site/ under `out` hold what was baked, and nothing else. Files that are
/// already right are left alone.
void Deliver(const Bakery& bakery, const std::filesystem::path& out);

}  // namespace mibbo::bake
