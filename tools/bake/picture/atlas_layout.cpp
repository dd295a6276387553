/*
 * Packs regions onto pages by moving a pen to the right along a shelf, then down to a new shelf,
 * then on to a new page. Sorting by height first keeps the regions of a shelf close in height, so
 * little space is lost.
 */
#include "bake/picture/atlas_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mibbo::bake {
namespace {

constexpr int kLongestPageSide = 2048;
/// Cells start on multiples of this, so that the first smaller levels do not mix neighbours.
constexpr int kGrid = 4;

glm::ivec2 CellOf(glm::ivec2 size) {
    // Adds the margin on both sides and rounds up to the grid: a side of 30 becomes 38 and then
    // 40.
    return (size + 2 * AtlasLayout::kMargin + kGrid - 1) / kGrid * kGrid;
}

}  // namespace

AtlasLayout LayOutAtlas(const std::vector<glm::ivec2>& sizes) {
    double area = 0;
    for (const auto& size : sizes) area += CellOf(size).x * CellOf(size).y;
    const int width = std::min(kLongestPageSide, static_cast<int>(std::sqrt(area) * 1.2));

    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return sizes[index].y; });

    AtlasLayout layout;
    layout.places.resize(sizes.size());
    glm::ivec2 pen{0};
    for (const std::size_t index : order) {
        const glm::ivec2 cell = CellOf(sizes[index]);
        // The page's height so far is the bottom of the current shelf. A cell wider than `width`
        // still gets placed, because a shelf that is empty never wraps.
        if (pen.x > 0 && pen.x + cell.x > width) pen = {0, layout.pageSizes.back().y};
        if (layout.pageSizes.empty() || pen.y + cell.y > kLongestPageSide) {
            layout.pageSizes.emplace_back(0);
            pen = {0, 0};
        }
        layout.places[index] = {layout.pageSizes.size() - 1, pen + AtlasLayout::kMargin};
        layout.pageSizes.back() = glm::max(layout.pageSizes.back(), pen + cell);
        pen.x += cell.x;
    }
    return layout;
}

}  // namespace mibbo::bake
