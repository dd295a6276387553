/*
 * Turns a few nodes into a finely sampled path and bends a mesh along it. Setting the nodes walks
 * each cubic span and stores points with their distance and rotation; a lookup by distance blends
 * the two samples around it. The bending uses that lookup for each vertex, so the nodes have to be
 * set first, and it starts from the unbent source each time, so that bends do not add up.
 */
#include "rooms/water/spline_bending.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace mibbo::rooms {
namespace {

constexpr int kSamplesPerSpan = 24;

/// The cubic curve from one node to the next.
Vec3 PointBetween(const Spline::Node& from, const Spline::Node& to, float t) {
    const float u = 1 - t;
    // Mirrors the direction point about the node, so that the path passes through without a kink:
    // a node at x 2 with its direction at x 3 is approached from x 1.
    const Vec3 arrival = 2.f * to.position - to.direction;
    return u * u * u * from.position + 3 * u * u * t * from.direction + 3 * u * t * t * arrival +
           t * t * t * to.position;
}

}  // namespace

MIBBO_REGISTER(Spline);

void Spline::SetNodes(std::span<const Node> nodes) {
    samples = {{0, nodes.front().position, kNoRotation}};
    for (std::size_t next = 1; next < nodes.size(); ++next) {
        for (int step = 1; step <= kSamplesPerSpan; ++step) {
            const Vec3 point =
                PointBetween(nodes[next - 1], nodes[next], static_cast<float>(step) / kSamplesPerSpan);
            Sample& last = samples.back();
            const Vec3 way = Normalized(point - last.position);
            // A step of no length has no heading to turn to, so it adds no sample.
            if (way == Vec3(0)) continue;
            // The least turn that brings the old heading onto the new one. It is stored in the
            // sample behind too, which thus faces the segment that leaves it.
            last.rotation = glm::normalize(Quat(last.rotation * kRight, way) * last.rotation);
            samples.push_back({last.distance + glm::distance(point, last.position), point, last.rotation});
        }
    }
}

Spline::Sample Spline::At(float distance) const {
    const auto after = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (after == samples.begin()) return samples.front();
    if (after == samples.end()) return samples.back();
    const Sample& before = *std::prev(after);
    const float t = InverseLerp(before.distance, after->distance, distance);
    return {distance, Lerp(before.position, after->position, t), Slerp(before.rotation, after->rotation, t)};
}

MIBBO_REGISTER(ContortAlong);

void ContortAlong::Init() {
    // A repeated call keeps the first source, as the renderer may show a bent copy by then.
    if (!source) source = Object().Get<MeshRenderer>()->GetMesh();
    tailFraction = 0;
}

void ContortAlong::ScaleMesh(Vec3 newScale) {
    scale = newScale;
    Bend();
}

void ContortAlong::Contort(float fraction) {
    tailFraction = fraction;
    Bend();
}

void ContortAlong::Bend() const {
    const Spline& spline = *Object().Get<Spline>();
    const float tailDistance = tailFraction * spline.Length();
    auto bent = std::make_shared<Mesh>(*source);
    for (std::size_t vertex = 0; vertex < bent->positions.size(); ++vertex) {
        // Measures from the tail: in a mesh that begins at x -1, a vertex at x 1 under a scale of
        // 0.5 lies 1 along the path.
        const Vec3 point = (source->positions[vertex] - kRight * source->bounds.min.x) * scale;
        const Spline::Sample sample = spline.At(tailDistance + point.x);
        bent->positions[vertex] = sample.position + sample.rotation * Vec3(0, point.y, point.z);
        bent->normals[vertex] = sample.rotation * source->normals[vertex];
    }
    bent->Complete();
    Object().Get<MeshRenderer>()->SetMesh(std::move(bent));
}

}  // namespace mibbo::rooms
