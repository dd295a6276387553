#include "engine/ar/face_mesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mibbo {
namespace {

// A polar grid: the centre, then rings from it to the face's outline, each sampled alike.
constexpr int kRings = 23;
constexpr int kSpokes = 53;
static_assert(1 + kRings * kSpokes == FaceMesh::kVertexCount);

// The forehead's arc from the right temple back to the left, as many points as the jaw has.
constexpr int kArcPoints = 16;

struct Pin {
    int vertex;
    int landmark;  // -1 for the forehead's centre.
};
constexpr Pin kPins[] = {{35, 8}, {875, 1}, {447, 15}, {1055, 4}, {926, 12}, {1034, 17}, {332, 26}, {19, -1}};

/// Grid position (ring from 1, spoke) to vertex, and back: a fixed shuffle that puts the pinned vertices at
/// their numbers. Built once from the layout, which never changes.
struct Layout {
    std::array<int, FaceMesh::kVertexCount> vertexOf{};  // Grid slot to vertex number.
    std::vector<int> triangles;
};

int Slot(int ring, int spoke) {
    return ring == 0 ? 0 : 1 + (ring - 1) * kSpokes + (spoke % kSpokes);
}

/// The closed outline: jaw 0-16 along the bottom, then the forehead's arc, resampled evenly.
std::array<Vec2, kSpokes> Outline(const FaceLandmarks& face) {
    std::vector<Vec2> loop(face.points.begin(), face.points.begin() + 17);
    const Vec2 top = ForeheadCentre(face);
    const Vec2 right = face.points[16];
    const Vec2 left = face.points[0];
    const Vec2 control = 2.f * top - (left + right) / 2.f;
    for (int i = 1; i < kArcPoints; ++i) {
        const float t = float(i) / kArcPoints;
        loop.push_back((1 - t) * (1 - t) * right + 2 * t * (1 - t) * control + t * t * left);
    }
    std::vector<float> along(loop.size() + 1, 0);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        along[i + 1] = along[i] + glm::distance(loop[i], loop[(i + 1) % loop.size()]);
    }
    std::array<Vec2, kSpokes> samples{};
    std::size_t segment = 0;
    for (int s = 0; s < kSpokes; ++s) {
        const float at = along.back() * float(s) / kSpokes;
        while (segment + 1 < loop.size() && along[segment + 1] < at) ++segment;
        const float length = along[segment + 1] - along[segment];
        const float t = length > 0 ? (at - along[segment]) / length : 0;
        samples[s] = glm::mix(loop[segment], loop[(segment + 1) % loop.size()], t);
    }
    return samples;
}

Vec2 Centre(const FaceLandmarks& face) {
    return face.points[30];
}

/// The grid's points in the picture, by slot.
std::array<Vec2, FaceMesh::kVertexCount> GridPoints(const FaceLandmarks& face) {
    const std::array<Vec2, kSpokes> outline = Outline(face);
    const Vec2 centre = Centre(face);
    std::array<Vec2, FaceMesh::kVertexCount> points{};
    points[0] = centre;
    for (int ring = 1; ring <= kRings; ++ring) {
        const float r = float(ring) / kRings;
        for (int spoke = 0; spoke < kSpokes; ++spoke)
            points[Slot(ring, spoke)] = glm::mix(centre, outline[spoke], r);
    }
    return points;
}

Vec2 PinPosition(const FaceLandmarks& face, const Pin& pin) {
    return pin.landmark < 0 ? ForeheadCentre(face) : face.points[pin.landmark];
}

/// A face of the usual proportions, which places the pins on the grid once.
FaceLandmarks TypicalFace() {
    FaceLandmarks face;
    for (int i = 0; i <= 16; ++i) {
        const float a = glm::radians(180.f + 180.f * float(i) / 16);  // Temple to temple under the chin.
        face.points[i] = {-std::cos(a) * -70, -std::sin(a) * 95};
    }
    for (int i = 17; i <= 26; ++i) face.points[i] = {-55 + 110 * float(i - 17) / 9, -20};
    for (int i = 27; i < 68; ++i) face.points[i] = {0, 10};
    face.points[30] = {0, 15};
    face.hasPoints = true;
    return face;
}

const Layout& TheLayout() {
    static const Layout layout = [] {
        Layout built;
        std::array<int, FaceMesh::kVertexCount> slotOfVertex{};
        std::iota(slotOfVertex.begin(), slotOfVertex.end(), 0);
        // Each pin takes the nearest free slot of the outer half of the grid, and the vertex numbers swap.
        const FaceLandmarks typical = TypicalFace();
        const std::array<Vec2, FaceMesh::kVertexCount> grid = GridPoints(typical);
        std::vector<bool> taken(FaceMesh::kVertexCount, false);
        for (const Pin& pin : kPins) {
            const Vec2 at = PinPosition(typical, pin);
            int best = 1;
            for (int slot = 1 + (kRings / 2) * kSpokes; slot < FaceMesh::kVertexCount; ++slot) {
                if (!taken[slot] && glm::distance(grid[slot], at) < glm::distance(grid[best], at))
                    best = slot;
            }
            taken[best] = true;
            const auto other = std::ranges::find(slotOfVertex, best) - slotOfVertex.begin();
            std::swap(slotOfVertex[pin.vertex], slotOfVertex[other]);
        }
        for (int vertex = 0; vertex < FaceMesh::kVertexCount; ++vertex)
            built.vertexOf[slotOfVertex[vertex]] = vertex;
        const auto v = [&](int ring, int spoke) { return built.vertexOf[Slot(ring, spoke)]; };
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            built.triangles.insert(built.triangles.end(), {v(0, 0), v(1, spoke), v(1, spoke + 1)});
            for (int ring = 1; ring < kRings; ++ring) {
                built.triangles.insert(built.triangles.end(),
                                       {v(ring, spoke), v(ring + 1, spoke), v(ring + 1, spoke + 1)});
                built.triangles.insert(built.triangles.end(),
                                       {v(ring, spoke), v(ring + 1, spoke + 1), v(ring, spoke + 1)});
            }
        }
        return built;
    }();
    return layout;
}

}  // namespace

Vec2 ForeheadCentre(const FaceLandmarks& face) {
    const Vec2 brows = (face.points[21] + face.points[22]) / 2.f;
    return brows + 0.5f * (brows - face.points[8]);
}

const std::vector<int>& FaceMesh::triangles() const {
    return TheLayout().triangles;
}

std::vector<Vec2> FaceMesh::PicturePoints(const FaceLandmarks& face) {
    if (!face.hasPoints) return {};
    const Layout& layout = TheLayout();
    const std::array<Vec2, kVertexCount> grid = GridPoints(face);
    std::vector<Vec2> points(kVertexCount);
    for (int slot = 0; slot < kVertexCount; ++slot) points[layout.vertexOf[slot]] = grid[slot];
    for (const Pin& pin : kPins) points[pin.vertex] = PinPosition(face, pin);
    return points;
}

FaceMesh FaceMesh::FromLandmarks(const FaceLandmarks& face, Vec2 origin, float rollDegrees,
                                 float metresPerPixel) {
    FaceMesh mesh;
    const std::vector<Vec2> points = PicturePoints(face);
    if (points.empty()) return mesh;
    const float c = std::cos(glm::radians(-rollDegrees));
    const float s = std::sin(glm::radians(-rollDegrees));
    // The face bulges towards the camera, most at the nose, by about a third of its half width.
    const float halfWidth = glm::distance(face.points[0], face.points[16]) / 2;
    const Vec2 centre = Centre(face);
    mesh.vertices.reserve(points.size());
    for (const Vec2& p : points) {
        const Vec2 d = p - origin;
        const Vec2 upright{c * d.x - s * d.y, s * d.x + c * d.y};
        const float r = std::min(glm::distance(p, centre) / std::max(halfWidth, 1.f), 1.f);
        const float bulge = 0.35f * halfWidth * (1 - r * r);
        mesh.vertices.emplace_back(upright.x * metresPerPixel, -upright.y * metresPerPixel,
                                   bulge * metresPerPixel);
    }
    return mesh;
}

}  // namespace mibbo
