/*
 * Turns the parsed YAML of a floor plan into floors, obstacles and a walker radius, and gathers a
 * model's triangles beside them. Each check throws a Refusal on the node at fault, so the cell
 * finder need not check shapes again. Extent covers floors and triangles alike, so a model has to
 * be added before the extent is asked for.
 */
#include "bake/navigation/floor_plan.h"

#include "bake/yaml.h"
#include "engine/assets/model.h"

namespace mibbo::bake {
namespace {

std::vector<float> ReadNumbers(const Json& node, std::size_t count, std::string_view form) {
    if (!node.IsArray() || node.Size() != count) throw Refusal(node, fmt::format("expected {}", form));
    std::vector<float> numbers;
    for (const Json& item : node.Items()) numbers.push_back(item.AsFloat());
    return numbers;
}

Outline ReadOutline(const Json& node) {
    // The three answers add up to the number of shapes given, so a node with none is refused just
    // like a node with two.
    if (node.Has("rect") + node.Has("circle") + node.Has("outline") != 1) {
        throw Refusal(node, "expected one of 'rect', 'circle' and 'outline'");
    }
    if (const Json* rect = node.Find("rect")) {
        const auto edges = ReadNumbers(*rect, 4, "[left, front, right, back]");
        if (edges[0] >= edges[2] || edges[1] >= edges[3]) {
            throw Refusal(*rect, "expected the lesser X and Z first, then the greater");
        }
        return Outline::Rectangle(Rect::FromCorners({edges[0], edges[1]}, {edges[2], edges[3]}));
    }
    if (const Json* circle = node.Find("circle")) {
        const auto numbers = ReadNumbers(*circle, 3, "[x, z, radius]");
        if (numbers[2] <= 0) throw Refusal(*circle, "the radius must be more than 0");
        return Outline::Circle({numbers[0], numbers[1]}, numbers[2]);
    }
    Outline outline;
    for (const Json& corner : node["outline"].Items()) {
        const auto numbers = ReadNumbers(corner, 2, "[x, z]");
        outline.points.emplace_back(numbers[0], numbers[1]);
    }
    if (outline.points.size() < 3 || outline.Extent().IsEmpty()) {
        throw Refusal(node["outline"], "an outline needs three corners that enclose something");
    }
    return outline;
}

float ReadOptional(const Json& node, std::string_view key, float fallback) {
    return node.Has(key) ? node[key].AsFloat() : fallback;
}

Floor ReadFloor(const Json& node) {
    CheckKeys(node, {"rect", "circle", "outline", "y", "riseX", "riseZ"});
    const Outline outline = ReadOutline(node);
    const Rect extent = outline.Extent();
    const Vec2 rise{ReadOptional(node, "riseX", 0), ReadOptional(node, "riseZ", 0)};
    // The rise is spread over the whole extent, so dividing by its size gives the height gained
    // per unit. With riseX 1 on a floor 4 wide the slope is 0.25, and the right edge lies at y +
    // 1.
    return {outline, extent.Min(), ReadOptional(node, "y", 0), rise / extent.Size()};
}

}  // namespace

FloorPlan FloorPlan::Read(const Json& source) {
    // `model` is accepted as a key but not read, because loading it takes the job that only the
    // caller has.
    CheckKeys(source, {"radius", "floors", "obstacles", "model"});
    FloorPlan plan;
    plan.walkerRadius = ReadOptional(source, "radius", plan.walkerRadius);
    if (plan.walkerRadius < 0 || plan.walkerRadius > 2) {
        throw Refusal(source["radius"], "the radius must be from 0 to 2");
    }
    for (const Json& floor : source["floors"].Items()) plan.floors.push_back(ReadFloor(floor));
    for (const Json& obstacle : source["obstacles"].Items()) {
        // Obstacles take no height: CutOutObstacles clears their cells on every level.
        CheckKeys(obstacle, {"rect", "circle", "outline"});
        plan.obstacles.push_back(ReadOutline(obstacle));
    }
    return plan;
}

void FloorPlan::AddModel(const Model& model) {
    for (std::size_t node = 0; node < model.nodes.size(); ++node) {
        const auto& mesh = model.nodes[node].mesh;
        if (!mesh) continue;
        const Mat4 toModel = model.NodeToModel(static_cast<int>(node));
        for (const std::uint32_t index : mesh->indices) {
            // Corners are stored without indices, so three in a row make a triangle, which is how
            // AddTriangles steps through them.
            triangleCorners.push_back(TransformPoint(toModel, mesh->positions[index]));
        }
    }
}

Bounds FloorPlan::Extent() const {
    Bounds bounds;
    for (const Floor& floor : floors) {
        // An even slope is highest and lowest at corners of the extent, so these corners bound the
        // heights of a circle too.
        for (const Vec2& corner : Outline::Rectangle(floor.outline.Extent()).points) {
            bounds.Include({corner.x, floor.HeightAt(corner), corner.y});
        }
    }
    for (const Vec3& corner : triangleCorners) bounds.Include(corner);
    return bounds;
}

}  // namespace mibbo::bake
