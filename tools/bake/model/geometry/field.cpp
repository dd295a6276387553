/*
 * Evaluates a tree of fields as a signed distance, negative inside. `Measure` stores the scale and
 * bounds that `Distance` relies on, and reads those of the members, so members must be measured
 * before the field that holds them. `Normal` and `Pull` sample `Distance` around a point through
 * `Probe`.
 */
#include "bake/model/geometry/field.h"

#include <algorithm>
#include <cmath>

namespace mibbo::bake::shapes {
namespace {

float SmoothMin(float a, float b, float blend) {
    // Only values closer than `blend` are rounded, at most by a quarter of it: two zeros with a
    // blend of 0.1 give -0.025. A blend of 0 never reaches the division.
    const float overlap = blend - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

/// The slope, and in w the distance, from the four corners of a tetrahedron.
Vec4 Probe(const Field& field, Vec3 point, float step) {
    Vec4 sum(0);
    // Four samples give all three slopes, as the corners cancel out across the axes.
    for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
        sum += Vec4(corner / step, 1) * field.Distance(point + corner * step);
    }
    return sum * 0.25f;
}

}  // namespace

float LeastScale(const Mat4& matrix) {
    return std::min(
        {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

void Field::Measure() {
    float swell = 0;
    if (form) {
        const Mat4 fromForm = glm::inverse(toForm);
        // The least scale keeps a stretched form from overstating its distance.
        formScale = LeastScale(fromForm);
        bounds = form->bounds.Transformed(fromForm);
        thinnest = form->thinnest * formScale;
    } else if (!members.empty()) {
        bounds = members[0].bounds;
        thinnest = members[0].thinnest;
    }
    for (std::size_t i = 1; i < members.size(); ++i) {
        const Field& member = members[i];
        thinnest = std::min(thinnest, member.thinnest);
        if (member.join == Join::Add) {
            bounds.Include(member.bounds);
            swell = std::max(swell, member.blend / 2);
        } else if (member.join == Join::Keep) {
            bounds.min = glm::max(bounds.min, member.bounds.min);
            // Boxes that don't meet collapse instead of turning inside out: 0 to 1 with 2 to 3
            // gives 2 to 2.
            bounds.max = glm::max(bounds.min, glm::min(bounds.max, member.bounds.max));
        }
    }
    swell += std::max(grow, 0.f);
    bounds = {bounds.min - swell, bounds.max + swell};
    thinnest = hollow > 0 ? hollow / 2 : thinnest + std::max(grow, 0.f);
}

float Field::Distance(Vec3 point) const {
    float distance = form ? form->distance(toForm * Vec4(point, 1)) * formScale : 1e9f;
    for (const Field& member : members) {
        if (member.join == Join::Keep) {
            distance = -SmoothMin(-distance, -member.Distance(point), member.blend);
            continue;
        }
        const float sign = member.join == Join::Add ? 1.f : -1.f;
        const float gap = DistanceTo(member.bounds, point);
        // Beyond this gap the blend can't reach, so the member would change nothing. At distance
        // 0.2 and blend 0.1, a gap of 0.5 is skipped. Members to keep can't be skipped, as they
        // matter most far away.
        if (gap > 0 && gap > sign * distance + member.blend) continue;
        distance = sign * SmoothMin(sign * distance, member.Distance(point), member.blend);
    }
    distance -= grow;
    // The shell grows inwards: with a hollow of 0.2, a depth of 0.1 stays at -0.1, while a depth
    // of 0.3 becomes 0.1, outside.
    return hollow > 0 ? std::abs(distance + hollow / 2) - hollow / 2 : distance;
}

Vec3 Field::Normal(Vec3 point, float step) const {
    const Vec3 slope = Probe(*this, point, step);
    return glm::dot(slope, slope) > 1e-12f ? glm::normalize(slope) : Vec3(0, 1, 0);
}

Vec3 Field::Pull(Vec3 point, float step, float most) const {
    const Vec4 probe = Probe(*this, point, step);
    const float steepness = std::max(glm::length(Vec3(probe)), 1e-6f);
    // Dividing by the steepness corrects a field that rises too slowly: 0.1 at steepness 0.5 moves
    // the point 0.2, if `most` allows.
    return point - Vec3(probe) / steepness * std::clamp(probe.w / steepness, -most, most);
}

std::string Field::Fingerprint() const {
    // Raw bytes, so the slightest change in a number shows; the brackets below keep nested members
    // apart from their siblings.
    const Vec4 numbers(static_cast<float>(join), blend, grow, hollow);
    std::string text(reinterpret_cast<const char*>(&numbers), sizeof numbers);
    if (form) text += form->fingerprint + std::string(reinterpret_cast<const char*>(&toForm), sizeof toForm);
    for (const Field& member : members) text += "(" + member.Fingerprint() + ")";
    return text;
}

}  // namespace mibbo::bake::shapes
