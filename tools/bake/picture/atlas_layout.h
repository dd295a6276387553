#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace mibbo::bake {

struct AtlasLayout {
    /// Texels kept around each region, for its repeated edge.
    static constexpr int kMargin = 4;

    struct Place {
        std::size_t page = 0;
        glm::ivec2 topLeft{0};
    };

    std::vector<glm::ivec2> pageSizes;
    /// In the order of the sizes given.
    std::vector<Place> places;
};

/// Sets the regions on shelves, tallest first, over as many pages as it takes.
AtlasLayout LayOutAtlas(const std::vector<glm::ivec2>& sizes);

}  // namespace mibbo::bake
