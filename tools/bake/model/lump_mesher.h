#pragma once

#include <future>
#include <mutex>
#include <string>
#include <unordered_map>

#include "bake/model/design.h"
#include "bake/model/geometry/surface.h"

namespace mibbo::bake::shapes {

/// Turns lumps into triangles. A shape that comes again, in a repeat or in another model, is meshed
/// only once. Thread-safe.
class LumpMesher final {
public:
    /// In the lump's own space, with colours and picture coordinates but without light.
    Surface Mesh(const Lump& lump);

private:
    Surface MeshSolid(const Lump& lump);

    std::mutex mutex;
    std::unordered_map<std::string, std::shared_future<Surface>> solids;
};

}  // namespace mibbo::bake::shapes
