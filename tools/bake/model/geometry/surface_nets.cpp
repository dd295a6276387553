/*
 * Turns a field of signed distances, negative inside, into triangles. Cubes of space are halved
 * until small bricks near the surface remain; these are sampled, and each cell with corners on
 * both sides gets one vertex. Grid edges that cross the surface are noted on the way and become
 * quads only afterwards, once the neighbouring cells have their vertices. Normals are a separate
 * step, adjusted over a few rounds against samples of the field.
 */
#include "bake/model/geometry/surface_nets.h"

#include <array>
#include <bit>
#include <map>
#include <unordered_map>

namespace mibbo::bake::shapes {
namespace {

using Cell = glm::ivec3;

// The three bits are x, y and z, so corner 5 is (1, 0, 1). AddVertex sets one of them to step
// along an axis.
Cell CornerOffset(int corner) {
    return {corner & 1, corner >> 1 & 1, corner >> 2};
}

class NetMaker final {
public:
    // The lower bound lies 1.37 cells into the grid, which leaves a whole cell outside it and puts
    // a side lying on that bound between two samples.
    NetMaker(const Field& field, float cell)
        : field(field), cell(cell), origin(field.bounds.min - cell * 1.37f) {}

    Surface Make() {
        // A longest side of 10 cells gives 14, rounded up to 16, then halved to 8 and 4. Only a
        // power of two arrives at exactly kBrick.
        const auto cells = static_cast<unsigned>(LongestSide(field.bounds) / cell) + kBrick;
        Search(Cell(0), static_cast<int>(std::bit_ceil(cells)));
        for (const Crossing& crossing : crossings) AddQuad(crossing);
        return std::move(surface);
    }

private:
    static constexpr int kBrick = 4;

    /// The surface passes through the edge that leaves a cell's first corner along an axis.
    struct Crossing {
        Cell cell;
        int axis;
        bool startsInside;
    };

    static std::uint64_t Key(Cell at) {
        // AddQuad looks one cell back, so a coordinate may be -1; adding one keeps it from
        // wrapping. After that, y and z must fit in 20 bits, or different cells would share a key.
        const glm::u64vec3 place(at + 1);
        return place.x << 40 | place.y << 20 | place.z;
    }

    Vec3 PositionOf(Vec3 at) const { return origin + at * cell; }

    void Search(Cell first, int size) {
        if (glm::any(glm::greaterThan(PositionOf(first), field.bounds.max + cell))) return;
        // Half the cube's diagonal, and some more since distances are not exact.
        const float reach = 1.3f * static_cast<float>(size) * cell;
        if (std::abs(field.Distance(PositionOf(first + size / 2))) > reach) return;
        if (size == kBrick) return MeshBrick(first);
        for (int corner = 0; corner < 8; ++corner)
            Search(first + CornerOffset(corner) * (size / 2), size / 2);
    }

    void MeshBrick(Cell first) {
        constexpr int kSide = kBrick + 1;
        std::array<float, kSide * kSide * kSide> samples;
        for (int i = 0; i < kSide * kSide * kSide; ++i) {
            samples[i] =
                field.Distance(PositionOf(first + Cell(i % kSide, i / kSide % kSide, i / kSide / kSide)));
        }
        for (int i = 0; i < kBrick * kBrick * kBrick; ++i) {
            const Cell at(i % kBrick, i / kBrick % kBrick, i / kBrick / kBrick);
            std::array<float, 8> corners;
            int inside = 0;
            for (int corner = 0; corner < 8; ++corner) {
                const Cell sample = at + CornerOffset(corner);
                corners[corner] = samples[sample.x + kSide * (sample.y + kSide * sample.z)];
                inside += corners[corner] < 0;
            }
            // Both 0 and 8 leave no remainder: such a cell has no crossing to average.
            if (inside % 8 != 0) AddVertex(first + at, corners);
        }
    }

    void AddVertex(Cell at, const std::array<float, 8>& corners) {
        Vec4 sum(0);
        for (int from = 0; from < 8; ++from) {
            for (int axis = 0; axis < 3; ++axis) {
                const int to = from | 1 << axis;
                // This also skips the case where the bit was already set and both ends are the
                // same corner, so each edge counts once.
                if ((corners[from] < 0) == (corners[to] < 0)) continue;
                Vec4 point(CornerOffset(from), 1);
                // Corners of -1 and 3 cross at -1 / (-1 - 3) = 0.25. The signs differ, so the
                // divisor is not zero. The fourth component counts the crossings, for their mean.
                point[axis] = corners[from] / (corners[from] - corners[to]);
                sum += point;
                // Four cells share a grid edge; only the one that has it at its first corner
                // records it, so no quad is made twice.
                if (from == 0) crossings.push_back({at, axis, corners[0] < 0});
            }
        }
        const Vec3 position = field.Pull(PositionOf(Vec3(at) + Vec3(sum) / sum.w), cell / 16, cell / 2);
        vertexOf[Key(at)] = surface.Add(position, {0, 1, 0});
    }

    void AddQuad(const Crossing& crossing) {
        Cell u(0), v(0);
        // For an edge along x, u is y and v is z, and the quad faces +x. That is outwards if the
        // edge starts inside; otherwise the swap turns it round.
        u[(crossing.axis + 1) % 3] = v[(crossing.axis + 2) % 3] = 1;
        if (!crossing.startsInside) std::swap(u, v);
        std::array<std::uint32_t, 4> quad;
        std::size_t count = 0;
        for (const Cell& back : {Cell(0), u, u + v, v}) {
            const auto found = vertexOf.find(Key(crossing.cell - back));
            if (found == vertexOf.end()) return;
            quad[count++] = found->second;
        }
        surface.indices.insert(surface.indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
    }

    const Field& field;
    const float cell;
    const Vec3 origin;
    Surface surface;
    std::unordered_map<std::uint64_t, std::uint32_t> vertexOf;
    std::vector<Crossing> crossings;
};

}  // namespace

Surface SurfaceNet(const Field& field, float cell) {
    return NetMaker(field, cell).Make();
}

void FitNormals(Surface& surface, const Field& field, float step) {
    // The two sides of a paint line share one normal.
    std::map<std::array<float, 3>, std::uint32_t> firstAt;
    std::vector<std::uint32_t> owner;
    std::vector<Vec3> normals;
    for (const Vertex& vertex : surface.vertices) {
        const Vec3 p = vertex.position;
        // Only exactly equal positions are joined. If vertex 2 lies on vertex 0, the owners are 0,
        // 1, 0.
        owner.push_back(
            firstAt.try_emplace({p.x, p.y, p.z}, static_cast<std::uint32_t>(owner.size())).first->second);
        normals.push_back(field.Normal(p, step));
    }

    // One sample near each corner of each triangle.
    struct Sample {
        std::uint32_t near, second, third;
        Vec3 wanted;
        float area;
    };
    std::vector<Sample> samples;
    for (std::size_t i = 0; i < surface.indices.size(); ++i) {
        // Goes round the triangle from index i: for i = 4, the corners at 4, 5 and 3.
        const auto corner = [&](std::size_t k) { return owner[surface.indices[i - i % 3 + (i + k) % 3]]; };
        const Vec3 a = surface.vertices[corner(0)].position, b = surface.vertices[corner(1)].position,
                   c = surface.vertices[corner(2)].position;
        samples.push_back({corner(0), corner(1), corner(2), field.Normal((a * 4.f + b + c) / 6.f, step),
                           glm::length(glm::cross(b - a, c - a))});
    }
    for (int round = 0; round < 3; ++round) {
        // The tiny weight prevents a division by zero where a vertex has no triangles. Pulls are
        // gathered from unchanged normals and applied together afterwards.
        std::vector<Vec4> pulls(normals.size(), Vec4(0, 0, 0, 1e-12f));
        for (const auto& [near, second, third, wanted, area] : samples) {
            const Vec3 blended = glm::normalize(normals[near] * 4.f + normals[second] + normals[third]);
            pulls[near] += Vec4(wanted - blended, 1) * area;
        }
        for (std::size_t i = 0; i < normals.size(); ++i) {
            normals[i] = glm::normalize(normals[i] + Vec3(pulls[i]) * (0.8f / pulls[i].w));
        }
    }
    for (std::size_t i = 0; i < owner.size(); ++i) surface.vertices[i].normal = normals[owner[i]];
}

}  // namespace mibbo::bake::shapes
