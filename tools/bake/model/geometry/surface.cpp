/*
 * Builds and edits a triangle mesh, held as a vertex list and indices in threes. Operations that
 * cut edges remember the new vertices by edge, so that neighbouring triangles share them. Those
 * that merge or thin out vertices finish by renumbering, which makes indices a caller kept from
 * before invalid. The order of a triangle's corners tells its front, and the code preserves it
 * when it splits, and reverses it when it mirrors.
 */
#include "bake/model/geometry/surface.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace mibbo::bake::shapes {
namespace {

constexpr std::uint32_t kNone = ~0u;

// Puts the smaller index in the upper half, so an edge has one key from either side: (5, 2) and
// (2, 5) both give 2 and 5.
std::uint64_t EdgeKey(std::uint32_t a, std::uint32_t b) {
    return std::uint64_t{std::min(a, b)} << 32 | std::max(a, b);
}

}  // namespace

// A coat is a number that can't be blended, so it comes from `a`; `Slice` relies on that and
// passes the painted vertex first. Opposite normals can cancel out midway, and then that of `a` is
// kept instead of normalizing zero.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    const auto mix = [t](auto x, auto y) { return x * (1 - t) + y * t; };
    const Vec3 normal = mix(a.normal, b.normal);
    return {mix(a.position, b.position), glm::dot(normal, normal) > 1e-8f ? glm::normalize(normal) : a.normal,
            mix(a.color, b.color),       mix(a.uv, b.uv),
            mix(a.light, b.light),       a.coat};
}

std::uint32_t Surface::Add(Vec3 position, Vec3 normal) {
    vertices.push_back({.position = position, .normal = normal});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Surface::AddFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 first = vertices[b].position - vertices[a].position;
    const Vec3 second = vertices[c].position - vertices[a].position;
    const Vec3 facing = glm::cross(first, second);
    // Leaves out triangles without a real area, including those that name a vertex twice.
    // Comparing with the squared edges makes the test independent of size.
    if (glm::length(facing) <= 1e-5f * (glm::dot(first, first) + glm::dot(second, second))) return;
    // Callers may give the corners in either order, as the vertex normals decide which side is the
    // front. They must therefore be set beforehand.
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// The corners must go round the quad in order, since it is cut from `a` to `c`.
void Surface::AddQuadFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddFacing(a, b, c);
    AddFacing(a, c, d);
}

// The other surface must not be this one, as its lists are read while these grow.
void Surface::Append(const Surface& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

Bounds Surface::Extent() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

void Surface::Transform(const Mat4& matrix) {
    // Normals need the inverse transpose to stay upright on a surface that is stretched unevenly:
    // doubling X halves a normal's X before it is normalized. The matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    }
    // A mirroring matrix turns triangles inside out, so two corners change places to undo it.
    if (glm::determinant(normalMatrix) > 0) return;
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void Surface::Weld() {
    std::map<std::array<int, 7>, std::uint32_t> firstAlike;
    for (std::uint32_t& index : indices) {
        const Vertex& vertex = vertices[index];
        // Vertices merge when they round to the same step of 0.00002 in place and 0.01 in normal.
        // Keeping the normal in the key preserves hard edges. Color, uv and light are not
        // compared, so the vertex met first wins.
        const glm::ivec3 place = glm::round(vertex.position * 5e4f), way = glm::round(vertex.normal * 100.f);
        const std::array key{place.x, place.y, place.z, way.x, way.y, way.z, vertex.coat};
        index = firstAlike.try_emplace(key, index).first->second;
    }
    DropUnusedVertices();
}

void Surface::DropUnusedVertices() {
    std::vector<std::uint32_t> renumbered(vertices.size(), kNone);
    std::vector<Vertex> used;
    for (std::uint32_t& index : indices) {
        // Vertices are numbered in the order the triangles first use them.
        if (renumbered[index] == kNone) {
            renumbered[index] = static_cast<std::uint32_t>(used.size());
            used.push_back(vertices[index]);
        }
        index = renumbered[index];
    }
    vertices = std::move(used);
}

void Surface::Simplify(float error) {
    if (indices.empty()) return;
    const float* positions = &vertices[0].position.x;
    // The library wants the error as a fraction of the mesh's size. An error of 0.01 on a size of
    // 0.2 is 0.05, which the limit lowers to 0.02. The target count of 0 leaves the error alone to
    // decide when to stop.
    const float extent = meshopt_simplifyScale(positions, vertices.size(), sizeof(Vertex));
    // Past a fiftieth of its size, a small thing stops looking round.
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), positions,
                                    vertices.size(), sizeof(Vertex), 0, std::min(error / extent, 0.02f), 0,
                                    nullptr));
    DropUnusedVertices();
}

// Asks `split` for a vertex on each edge and goes on until it refuses them all or the rounds run
// out.
void Surface::Refine(const std::function<std::optional<Vertex>(const Vertex&, const Vertex&)>& split) {
    std::unordered_map<std::uint64_t, std::uint32_t> middles;
    const auto middleOf = [&](std::uint32_t a, std::uint32_t b) {
        // A refusal is remembered as well, as `kNone`. Each edge is thus asked about once, and a
        // neighbour that splits it in a later round finds the same vertex.
        const auto [entry, isNew] = middles.try_emplace(EdgeKey(a, b), kNone);
        if (!isNew) return entry->second;
        if (const auto middle = split(vertices[a], vertices[b])) {
            entry->second = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(*middle);
        }
        return entry->second;
    };

    std::vector<std::uint32_t> pending = std::exchange(indices, {});
    constexpr int kMostRounds = 24;
    for (int round = 0; round < kMostRounds && !pending.empty(); ++round) {
        const std::vector<std::uint32_t> current = std::exchange(pending, {});
        for (std::size_t first = 0; first < current.size(); first += 3) {
            // Halving only the longest of the edges to be split keeps the triangles plump.
            const std::uint32_t* corners = &current[first];
            std::array<std::uint32_t, 4> chosen{kNone, kNone, kNone, kNone};
            float longest = -1;
            for (int i = 0; i < 3; ++i) {
                const std::uint32_t a = corners[i], b = corners[(i + 1) % 3];
                const std::uint32_t middle = middleOf(a, b);
                const float length = glm::distance(vertices[a].position, vertices[b].position);
                if (middle == kNone || length <= longest) continue;
                longest = length;
                // Turned so that the split edge comes first but the corners keep their order,
                // which gives both halves the front of the whole.
                chosen = {a, middle, b, corners[(i + 2) % 3]};
            }
            const auto [a, middle, b, opposite] = chosen;
            if (middle == kNone) {
                indices.insert(indices.end(), corners, corners + 3);
            } else {
                // The halves wait for the next round, because the new edges and any other edge
                // with a middle still have to be dealt with.
                pending.insert(pending.end(), {a, middle, opposite, middle, b, opposite});
            }
        }
    }
    // Triangles left when the rounds run out are kept unsplit, since dropping them would tear
    // holes.
    indices.insert(indices.end(), pending.begin(), pending.end());
}

// Paints what lies at a negative distance and cuts triangles along the line between, so that the
// coat changes at a sharp border.
void Surface::Slice(const std::function<float(Vec3)>& distance, int coat) {
    std::vector<float> distances;
    for (Vertex& vertex : vertices) {
        distances.push_back(distance(vertex.position));
        if (distances.back() < 0) vertex.coat = coat;
    }
    // A crossing is two vertices in one place: the painted one, and after it the one outside.
    std::unordered_map<std::uint64_t, std::uint32_t> crossings;
    const auto crossing = [&](std::uint32_t from, std::uint32_t to) {
        const auto [entry, isNew] =
            crossings.try_emplace(EdgeKey(from, to), static_cast<std::uint32_t>(vertices.size()));
        if (isNew) {
            const auto [in, out] = distances[from] < 0 ? std::pair(from, to) : std::pair(to, from);
            // The share of the way from the inner vertex: distances of -1 and 3 give 0.25. The
            // limits keep a cut off the corners, where it would make triangles without area.
            const float t = std::clamp(distances[in] / (distances[in] - distances[out]), 0.01f, 0.99f);
            Vertex vertex = Between(vertices[in], vertices[out], t);
            vertices.push_back(vertex);
            vertex.coat = vertices[out].coat;
            vertices.push_back(vertex);
        }
        // Picks the twin on the side of `from`, so `crossing(a, b)` and `crossing(b, a)` share a
        // place but not a coat.
        return entry->second + (distances[from] < 0 ? 0 : 1);
    };

    const std::vector<std::uint32_t> whole = std::exchange(indices, {});
    for (std::size_t first = 0; first < whole.size(); first += 3) {
        std::uint32_t a = whole[first], b = whole[first + 1], c = whole[first + 2];
        const auto sameSide = [&](std::uint32_t x, std::uint32_t y) {
            return (distances[x] < 0) == (distances[y] < 0);
        };
        if (sameSide(a, b) && sameSide(a, c)) {
            indices.insert(indices.end(), {a, b, c});
            continue;
        }
        while (!sameSide(b, c)) std::tie(a, b, c) = std::tuple(b, c, a);
        // After the turn above, `a` is alone on its side. It keeps a small triangle, and the
        // four-sided rest becomes two.
        indices.insert(indices.end(), {a, crossing(a, b), crossing(a, c), crossing(b, a), b, c,
                                       crossing(b, a), c, crossing(c, a)});
    }
    // Where this line crosses an older one, each side has made its own painted vertex.
    if (coat > 0) Weld();
}

}  // namespace mibbo::bake::shapes
