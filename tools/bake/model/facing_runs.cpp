#include "bake/model/facing_runs.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/assets/mesh.h"

namespace mibbo::bake::shapes {
namespace {

/// Runs are made within tiles of this many triangles that lie near each other, so that what is out of
/// sight in a large mesh still goes in long stretches.
constexpr std::size_t kTileTriangles = 64 * kTrianglesPerBox;

/// A triangle that turns further than this from a run's first one joins it only when no other is left
/// in the tile: a run spread wider than about 37 degrees is seen wholly from behind from too few places.
constexpr float kLeastCosine = 0.8f;

struct Triangle {
    Vec3 centre{0};
    Vec3 facing{0};  ///< Of length 1, or 0 for one of no area.
};

/// Spreads the lower ten bits of a number three places apart, for a code that sorts points along a
/// curve that keeps neighbours in space together.
std::uint32_t SpreadBits(std::uint32_t bits) {
    bits &= 0x3ff;
    bits = (bits | bits << 16) & 0x30000ff;
    bits = (bits | bits << 8) & 0x300f00f;
    bits = (bits | bits << 4) & 0x30c30c3;
    return (bits | bits << 2) & 0x9249249;
}

/// Groups one tile's triangles, given in order along space, into runs; each starts at the first triangle
/// left and takes the nearest that face its way. Returns the runs in order of the way they face along Z,
/// towards or away from where a thing's front is seen, so that those turned away lie together.
std::vector<std::vector<std::uint32_t>> RunsOf(std::span<const std::uint32_t> tile,
                                               const std::vector<Triangle>& triangles, float farther) {
    std::vector<bool> taken(tile.size());
    std::vector<std::vector<std::uint32_t>> runs;
    std::vector<std::pair<float, std::size_t>> candidates;
    std::size_t first = 0;
    for (std::size_t left = tile.size(); left > 0;) {
        while (taken[first]) ++first;
        const Triangle& seed = triangles[tile[first]];
        candidates.clear();
        for (std::size_t i = first + 1; i < tile.size(); ++i) {
            if (taken[i]) continue;
            const Triangle& other = triangles[tile[i]];
            const float turn = glm::dot(seed.facing, other.facing);
            candidates.emplace_back(
                (turn >= kLeastCosine ? 0 : farther * (2 - turn)) + glm::distance(seed.centre, other.centre),
                i);
        }
        const std::size_t wanted = std::min<std::size_t>(kTrianglesPerBox - 1, candidates.size());
        std::ranges::nth_element(candidates, candidates.begin() + static_cast<std::ptrdiff_t>(wanted));
        std::vector<std::uint32_t>& run = runs.emplace_back();
        taken[first] = true;
        run.push_back(tile[first]);
        for (std::size_t i = 0; i < wanted; ++i) {
            taken[candidates[i].second] = true;
            run.push_back(tile[candidates[i].second]);
        }
        left -= run.size();
    }
    // Only the last run may be short, or the runs would no longer fall on the boxes.
    const auto towards = [&](const std::vector<std::uint32_t>& run) {
        float sum = 0;
        for (const std::uint32_t triangle : run) sum += triangles[triangle].facing.z;
        return sum / static_cast<float>(run.size());
    };
    std::stable_sort(runs.begin(), runs.end() - 1,
                     [&](const auto& a, const auto& b) { return towards(a) < towards(b); });
    return runs;
}

/// Puts the triangles in runs, each of them whole in one box.
void GatherRuns(std::span<std::uint32_t> indices, std::span<const Vec3> positions) {
    const std::size_t count = indices.size() / 3;
    std::vector<Triangle> triangles(count);
    Bounds bounds;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 a = positions[indices[3 * i]], b = positions[indices[3 * i + 1]],
                   c = positions[indices[3 * i + 2]];
        const Vec3 face = glm::cross(b - a, c - a);
        const float area = glm::length(face);
        triangles[i] = {(a + b + c) / 3.f, area > 0 ? face / area : Vec3{0}};
        bounds.Include(triangles[i].centre);
    }
    // The triangles in order along a curve through space, by their centres. meshoptimizer's spatial sort of
    // triangles would put them in much the same order, but the runs gathered from its order came out looser
    // on some figures (of the cat's, 75% rather than 78% kept within 44 degrees of their axis), and over
    // views from all round fewer of the figures' triangles were left out as turned away.
    const Vec3 cells = 1023.f / glm::max(bounds.Size(), Vec3{1e-6f});
    std::vector<std::pair<std::uint32_t, std::uint32_t>> bySpace(count);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::uvec3 cell{(triangles[i].centre - bounds.min) * cells};
        bySpace[i] = {SpreadBits(cell.x) << 2 | SpreadBits(cell.y) << 1 | SpreadBits(cell.z),
                      static_cast<std::uint32_t>(i)};
    }
    std::ranges::sort(bySpace);
    std::vector<std::uint32_t> inSpace;
    for (const auto& [code, triangle] : bySpace) inSpace.push_back(triangle);

    const float farther = glm::length(bounds.Size()) + 1;
    std::vector<std::uint32_t> order;
    for (std::size_t start = 0; start < count; start += kTileTriangles) {
        const std::span<const std::uint32_t> tile =
            std::span(inSpace).subspan(start, std::min(kTileTriangles, count - start));
        for (const auto& run : RunsOf(tile, triangles, farther))
            order.insert(order.end(), run.begin(), run.end());
    }

    const std::vector<std::uint32_t> before(indices.begin(), indices.end());
    for (std::size_t i = 0; i < count; ++i) {
        std::copy_n(before.begin() + static_cast<std::ptrdiff_t>(3 * order[i]), 3,
                    indices.begin() + static_cast<std::ptrdiff_t>(3 * i));
    }
}

}  // namespace

void OrderInFacingRuns(std::span<std::uint32_t> indices, std::span<const Vec3> positions) {
    if (indices.size() / 3 > kTrianglesPerBox) GatherRuns(indices, positions);
    // Within a run the order is free again: keep together the vertices that it shares.
    for (std::size_t start = 0; start < indices.size(); start += 3 * kTrianglesPerBox) {
        const std::span<std::uint32_t> run =
            indices.subspan(start, std::min<std::size_t>(3 * kTrianglesPerBox, indices.size() - start));
        meshopt_optimizeVertexCache(run.data(), run.data(), run.size(), positions.size());
    }
}

}  // namespace mibbo::bake::shapes
