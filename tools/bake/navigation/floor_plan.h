#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/physics/flat/outline.h"

namespace mibbo {
class Model;
}

namespace mibbo::bake {

/// A flat or evenly sloping piece of floor. Outlines lie across X and Z.
struct Floor {
    Outline outline;
    Vec2 corner{0};  ///< The least X and Z of the outline, where the floor is at `height`.
    float height = 0;
    Vec2 slope{0};

    float HeightAt(Vec2 point) const { return height + glm::dot(point - corner, slope); }
};

/// What a .walkable.yaml describes.
struct FloorPlan {
    /// Everything but the model, which the caller adds. Refuses what it does not understand.
    static FloorPlan Read(const Json& source);

    /// Its gentle slopes become floor, and the rest of it stands in the way.
    void AddModel(const Model& model);
    Bounds Extent() const;

    float walkerRadius = 0.35f;
    std::vector<Floor> floors;
    std::vector<Outline> obstacles;
    std::vector<Vec3> triangleCorners;
};

}  // namespace mibbo::bake
