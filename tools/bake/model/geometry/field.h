#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bake/model/geometry/form.h"
#include "engine/core/math.h"

namespace mibbo::bake::shapes {

/// A solid as a distance field: one placed form, or a list of fields that are joined in order.
struct Field {
    enum class Join { Add, Cut, Keep };

    std::shared_ptr<const Form> form;
    Mat4 toForm{1};
    std::vector<Field> members;

    Join join = Join::Add;  ///< How it meets the members before it,
    float blend = 0;        ///< and over what distance the two melt together.
    float grow = 0;
    float hollow = 0;  ///< Above zero, only a wall of this thickness is left, inside the surface.

    /// Set by `Measure`.
    Bounds bounds;
    float thinnest = 0;
    float formScale = 1;

    /// To be called after any change, once the members are measured.
    void Measure();
    bool IsEmpty() const { return !form && members.empty(); }

    /// Negative inside.
    float Distance(Vec3 point) const;
    /// The way out, judged over a distance of `step`.
    Vec3 Normal(Vec3 point, float step) const;
    /// Moves a point that is near the surface closer to it, by no more than `most`.
    Vec3 Pull(Vec3 point, float step, float most) const;

    /// Equal for equal fields.
    std::string Fingerprint() const;
};

/// The least factor by which a matrix lengthens its axes.
float LeastScale(const Mat4& matrix);
/// Zero inside.
inline float DistanceTo(const Bounds& bounds, Vec3 point) {
    return glm::distance(glm::clamp(point, bounds.min, bounds.max), point);
}
inline float LongestSide(const Bounds& bounds) {
    const Vec3 size = bounds.max - bounds.min;
    return std::max({size.x, size.y, size.z});
}
/// Whether two boxes come within `gap` of each other on every axis.
inline bool AreNear(const Bounds& a, const Bounds& b, float gap) {
    return glm::all(glm::lessThanEqual(glm::max(a.min, b.min), glm::min(a.max, b.max) + gap));
}

}  // namespace mibbo::bake::shapes
