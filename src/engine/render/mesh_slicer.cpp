#include "engine/render/mesh_slicer.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/cut_face.h"

namespace mibbo {
namespace {

constexpr std::uint32_t kNone = ~std::uint32_t{0};
/// Of the mesh's size: a vertex this near the plane is on it.
constexpr float kOnPlane = 1e-5f;

using Edge = std::array<std::uint32_t, 2>;

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return std::uint64_t{std::min(a, b)} << 32 | std::max(a, b);
}

bool Before(Vec3 a, Vec3 b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

struct PositionHash {
    std::size_t operator()(Vec3 at) const {
        return std::bit_cast<std::uint32_t>(at.x) * 0x9E3779B97F4A7C15ull ^
               std::bit_cast<std::uint32_t>(at.y) * 0xC2B2AE3D27D4EB4Full ^
               std::bit_cast<std::uint32_t>(at.z);
    }
};

/// All that a vertex of a half carries.
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    VertexColor color{255, 255, 255, 255};
    VertexFinish finish;
    Vec2 uv{0};
};

Vertex Read(const Mesh& mesh, std::uint32_t i) {
    Vertex vertex{mesh.positions[i], mesh.normals[i]};
    if (!mesh.colors.empty()) vertex.color = mesh.colors[i];
    if (!mesh.finishes.empty()) vertex.finish = mesh.finishes[i];
    if (!mesh.uvs.empty()) vertex.uv = mesh.uvs[i];
    return vertex;
}

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    Vertex mixed;
    mixed.position = a.position + (b.position - a.position) * t;
    const Vec3 normal = a.normal + (b.normal - a.normal) * t;
    mixed.normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : a.normal;
    for (std::size_t i = 0; i < 4; ++i) mixed.color[i] = Mix(a.color[i], b.color[i], t);
    mixed.finish = {Mix(a.finish.gloss, b.finish.gloss, t), Mix(a.finish.glow, b.finish.glow, t),
                    Mix(a.finish.openness, b.finish.openness, t),
                    Mix(a.finish.sunlight, b.finish.sunlight, t)};
    mixed.uv = a.uv + (b.uv - a.uv) * t;
    return mixed;
}

/// The plane, and which side of it each vertex of the source lies on.
struct Sides {
    Sides(const Mesh& mesh, const CutPlane& plane) : normal(glm::normalize(plane.normal)) {
        const float margin = kOnPlane * std::max(glm::length(mesh.bounds.Size()), 1e-3f);
        distances.reserve(mesh.positions.size());
        signs.reserve(mesh.positions.size());
        for (const Vec3& position : mesh.positions) {
            const float distance = glm::dot(position - plane.point, normal);
            distances.push_back(distance);
            signs.push_back(distance > margin ? 1 : distance < -margin ? -1 : 0);
        }
    }

    Vec3 normal;
    std::vector<float> distances;
    std::vector<int> signs;
};

/// One half as it is put together: the source's vertices as its triangles use them, and the crossings.
class HalfBuilder {
public:
    HalfBuilder(const Mesh& source, const Sides& sides)
        : source(source),
          sides(sides),
          taken(source.positions.size(), kNone),
          parts(source.subMeshes.size()) {}

    std::uint32_t Take(std::uint32_t vertex) {
        std::uint32_t& index = taken[vertex];
        if (index == kNone) index = Add(Read(source, vertex), sides.signs[vertex] == 0);
        return index;
    }

    /// Where the plane crosses the edge between `a` and `b`, whose ends lie on either side of it. Two
    /// triangles that share an edge may hold its ends as different vertices, in either order; taking them in
    /// the order of their positions puts the crossing at the very same place for both.
    std::uint32_t Cross(std::uint32_t a, std::uint32_t b) {
        const auto [found, isNew] = crossings.try_emplace(PairKey(a, b), kNone);
        if (isNew) {
            if (Before(source.positions[b], source.positions[a])) std::swap(a, b);
            const float t = sides.distances[a] / (sides.distances[a] - sides.distances[b]);
            found->second = Add(Mix(Read(source, a), Read(source, b), t), true);
        }
        return found->second;
    }

    void AddTriangle(std::size_t part, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        parts[part].insert(parts[part].end(), {a, b, c});
    }

    bool IsEmpty() const {
        return std::ranges::all_of(parts,
                                   [](const std::vector<std::uint32_t>& part) { return part.empty(); });
    }

    /// The edges of its triangles that lie on the plane and are not matched by one running back, as pairs
    /// of `points`, turned to run round the face that closes the half. Vertices at one place are one point.
    std::vector<Edge> OpenEdges(std::vector<Vec3>& points) const {
        std::unordered_map<Vec3, std::uint32_t, PositionHash> pointAt;
        std::vector<std::uint32_t> pointOf(mesh.positions.size(), kNone);
        const auto point = [&](std::uint32_t vertex) {
            if (pointOf[vertex] == kNone) {
                const Vec3 at = mesh.positions[vertex] + Vec3{0};  // Adding 0 turns -0 into 0.
                const auto [found, isNew] =
                    pointAt.try_emplace(at, static_cast<std::uint32_t>(points.size()));
                if (isNew) points.push_back(at);
                pointOf[vertex] = found->second;
            }
            return pointOf[vertex];
        };

        // How many more times each edge runs from its lower point to its higher than back.
        std::unordered_map<std::uint64_t, int> balance;
        for (const std::vector<std::uint32_t>& part : parts) {
            for (std::size_t i = 0; i < part.size(); i += 3) {
                for (std::size_t corner = 0; corner < 3; ++corner) {
                    const std::uint32_t a = part[i + corner], b = part[i + (corner + 1) % 3];
                    if (!onPlane[a] || !onPlane[b]) continue;
                    const std::uint32_t pa = point(a), pb = point(b);
                    if (pa != pb) balance[PairKey(pa, pb)] += pa < pb ? 1 : -1;
                }
            }
        }
        std::vector<Edge> edges;
        for (const auto& [key, count] : balance) {
            const auto low = static_cast<std::uint32_t>(key >> 32), high = static_cast<std::uint32_t>(key);
            // The face runs the other way from the half's own edges, so that each meets its twin.
            const Edge edge = count > 0 ? Edge{high, low} : Edge{low, high};
            edges.insert(edges.end(), static_cast<std::size_t>(std::abs(count)), edge);
        }
        return edges;
    }

    /// The face, with its points as vertices of its own; `turned` winds it the other way.
    void AddFace(const FilledFace& face, Vec3 normal, std::span<const Vec2> uvs, bool turned) {
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (std::size_t i = 0; i < face.points.size(); ++i) {
            Vertex vertex{face.points[i], normal};
            vertex.uv = uvs[i];
            Add(vertex, true);
        }
        for (std::size_t i = 0; i < face.indices.size(); i += 3) {
            const std::uint32_t a = first + face.indices[i], b = first + face.indices[i + 1],
                                c = first + face.indices[i + 2];
            faceIndices.insert(faceIndices.end(), {a, turned ? c : b, turned ? b : c});
        }
    }

    /// The opaque sub-meshes, the face, then the translucent ones; empty ones are left out.
    MeshHalf Finish() {
        MeshHalf half;
        const auto append = [&](const std::vector<std::uint32_t>& indices, int from, SubMesh part) {
            if (indices.empty()) return;
            part.firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
            part.indexCount = static_cast<std::uint32_t>(indices.size());
            mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
            mesh.subMeshes.push_back(std::move(part));
            half.cutFrom.push_back(from);
        };
        const auto appendSource = [&](bool translucent) {
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const SubMesh& from = source.subMeshes[i];
                if (from.translucent == translucent) {
                    append(parts[i], static_cast<int>(i),
                           {.picture = from.picture, .translucent = translucent});
                }
            }
        };
        appendSource(false);
        append(faceIndices, -1, {});
        appendSource(true);
        mesh.Complete();
        half.mesh = std::make_shared<const Mesh>(std::move(mesh));
        return half;
    }

private:
    std::uint32_t Add(const Vertex& vertex, bool isOnPlane) {
        mesh.positions.push_back(vertex.position);
        mesh.normals.push_back(vertex.normal);
        if (!source.colors.empty()) mesh.colors.push_back(vertex.color);
        if (!source.finishes.empty()) mesh.finishes.push_back(vertex.finish);
        mesh.uvs.push_back(vertex.uv);
        onPlane.push_back(isOnPlane);
        return static_cast<std::uint32_t>(mesh.positions.size() - 1);
    }

    const Mesh& source;
    const Sides& sides;
    Mesh mesh;
    std::vector<std::uint32_t> taken;
    std::unordered_map<std::uint64_t, std::uint32_t> crossings;
    std::vector<bool> onPlane;
    std::vector<std::vector<std::uint32_t>> parts;
    std::vector<std::uint32_t> faceIndices;
};

/// Hands each triangle, or the pieces of it on either side, to its half. Corners keep their order, so
/// every piece faces as the triangle did.
void Divide(const Mesh& mesh, const Sides& sides, HalfBuilder& lower, HalfBuilder& upper) {
    for (std::size_t part = 0; part < mesh.subMeshes.size(); ++part) {
        const SubMesh& subMesh = mesh.subMeshes[part];
        for (std::uint32_t i = 0; i + 2 < subMesh.indexCount; i += 3) {
            std::array<std::uint32_t, 3> corner;
            for (std::size_t k = 0; k < 3; ++k) corner[k] = mesh.indices[subMesh.firstIndex + i + k];
            const auto sign = [&](std::size_t k) { return sides.signs[corner[k]]; };
            const auto side = [&](int s) -> HalfBuilder& { return s < 0 ? lower : upper; };
            const auto whole = [&](HalfBuilder& half) {
                half.AddTriangle(part, half.Take(corner[0]), half.Take(corner[1]), half.Take(corner[2]));
            };

            const int least = std::min({sign(0), sign(1), sign(2)});
            const int most = std::max({sign(0), sign(1), sign(2)});
            if (least == 0 && most == 0) {
                // In the plane: it bounds the half that it faces away from.
                const Vec3 a = mesh.positions[corner[0]];
                const float facing = glm::dot(
                    glm::cross(mesh.positions[corner[1]] - a, mesh.positions[corner[2]] - a), sides.normal);
                if (facing != 0) whole(side(facing > 0 ? -1 : 1));
                continue;
            }
            if (most <= 0) {
                whole(lower);
                continue;
            }
            if (least >= 0) {
                whole(upper);
                continue;
            }

            // Turn the corners so that the first is the odd one: on the plane, or alone on its side.
            const int signSum = sign(0) + sign(1) + sign(2);
            std::size_t odd = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                if (signSum == 0 ? sign(k) == 0 : sign(k) == -signSum) odd = k;
            }
            std::rotate(corner.begin(), corner.begin() + static_cast<std::ptrdiff_t>(odd), corner.end());
            const auto [a, b, c] = corner;
            if (sides.signs[a] == 0) {
                HalfBuilder& bSide = side(sides.signs[b]);
                HalfBuilder& cSide = side(sides.signs[c]);
                bSide.AddTriangle(part, bSide.Take(a), bSide.Take(b), bSide.Cross(b, c));
                cSide.AddTriangle(part, cSide.Take(a), cSide.Cross(b, c), cSide.Take(c));
            } else {
                HalfBuilder& aSide = side(sides.signs[a]);
                HalfBuilder& rest = side(-sides.signs[a]);
                aSide.AddTriangle(part, aSide.Take(a), aSide.Cross(a, b), aSide.Cross(a, c));
                const std::uint32_t ab = rest.Cross(a, b), ac = rest.Cross(a, c);
                rest.AddTriangle(part, ab, rest.Take(b), rest.Take(c));
                rest.AddTriangle(part, ab, rest.Take(c), ac);
            }
        }
    }
}

/// Two axes in the plane, `across` x `up` being the normal.
CutFaceFrame FrameOf(Vec3 origin, Vec3 normal) {
    const Vec3 helper = std::abs(normal.y) < 0.9f ? kUp : kForward;
    const Vec3 across = glm::normalize(glm::cross(helper, normal));
    return {origin, across, glm::cross(normal, across)};
}

/// The picture's square over the face's extent, seen from its own side.
std::vector<Vec2> FaceUvs(const FilledFace& face, const CutFaceFrame& frame, bool mirrored) {
    std::vector<Vec2> flat;
    flat.reserve(face.points.size());
    Vec2 least{kInfinity}, most{-kInfinity};
    for (const Vec3& point : face.points) {
        flat.push_back(frame.OnPlane(point));
        least = glm::min(least, flat.back());
        most = glm::max(most, flat.back());
    }
    const Vec2 middle = (least + most) * 0.5f;
    const float side = std::max(std::max(most.x - least.x, most.y - least.y), 1e-6f);
    for (Vec2& uv : flat) {
        uv = (uv - middle) / side + 0.5f;
        if (mirrored) uv.x = 1 - uv.x;
    }
    return flat;
}

}  // namespace

int MeshHalf::CutFace() const {
    const auto found = std::ranges::find(cutFrom, -1);
    return found == cutFrom.end() ? -1 : static_cast<int>(found - cutFrom.begin());
}

std::optional<MeshHalves> SliceMesh(const Mesh& mesh, const CutPlane& plane) {
    if (mesh.IsSkinned()) throw std::invalid_argument("a mesh with bones cannot be cut");
    if (mesh.normals.empty() || mesh.subMeshes.empty()) {
        Mesh completed = mesh;
        completed.Complete();
        return SliceMesh(completed, plane);
    }
    if (!(glm::dot(plane.normal, plane.normal) > 0)) throw std::invalid_argument("a cut needs a normal");

    const Sides sides(mesh, plane);
    HalfBuilder lower(mesh, sides), upper(mesh, sides);
    Divide(mesh, sides, lower, upper);
    if (lower.IsEmpty() || upper.IsEmpty()) return std::nullopt;

    std::vector<Vec3> points;
    const std::vector<Edge> edges = lower.OpenEdges(points);
    const CutFaceFrame frame = FrameOf(plane.point, sides.normal);
    const FilledFace face = FillCutFace(std::move(points), edges, frame);
    // Seen from the front, a face's right and up make the way it looks away from the viewer, so the lower
    // face, which looks along `across` x `up`, reads its picture from right to left along `across`.
    lower.AddFace(face, sides.normal, FaceUvs(face, frame, true), false);
    upper.AddFace(face, -sides.normal, FaceUvs(face, frame, false), true);
    return MeshHalves{lower.Finish(), upper.Finish()};
}

}  // namespace mibbo
