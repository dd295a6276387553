#pragma once

#include "engine/render/mesh_renderer.h"

namespace mibbo::rooms {

/// A smooth path through nodes, in its object's own space, that is measured by distance along it.
class Spline final : public Component {
public:
    struct Node {
        Vec3 position;
        /// The point that the path heads for as it leaves the node. It arrives from the opposite side.
        Vec3 direction;
    };
    struct Sample {
        float distance;
        Vec3 position;
        /// Turns +X along the path, and never twists about it.
        Quat rotation;
    };

    /// Takes two or more.
    void SetNodes(std::span<const Node> nodes);
    float Length() const { return samples.back().distance; }
    /// Stays at the ends beyond them.
    Sample At(float distance) const;

private:
    std::vector<Sample> samples{{0, Vec3(0), kNoRotation}};
};

/// Lays its object's mesh, which runs along X, on its object's spline. What passes the end gathers there.
class ContortAlong final : public Component {
public:
    /// Takes the mesh that shows now as the source.
    void Init();
    float SourceLength() const { return source->bounds.Size().x; }
    void ScaleMesh(Vec3 newScale);
    /// Puts the mesh's tail at that share of the spline.
    void Contort(float fraction);

private:
    void Bend() const;

    std::shared_ptr<const Mesh> source;
    Vec3 scale{1};
    float tailFraction = 0;
};

}  // namespace mibbo::rooms
