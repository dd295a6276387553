// What a model's script comes to once it has been run: no more variables, repeats or parts, only
// nodes and lumps. Nothing has been meshed yet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/model/geometry/field.h"
#include "bake/model/language/script.h"
#include "engine/core/math.h"

namespace mibbo::bake::shapes {

/// What a lump takes over from the lines above it, unless it says otherwise.
struct Style {
    float error = 0.006f;
    float detail = 1;
    float gloss = 0.15f;
    float glow = 0;
    float alpha = 1;
    float shade = 1;
    float flex = 0.025f;
    std::vector<std::string> bones;
    bool sunless = false;
    bool unseen = false;

    float Error() const { return error / detail; }
};

struct Paint {
    Field area;
    Vec4 color{1};
    float softness = 0;
};

/// An oval in the XY plane of `frame`, laid onto a lump along Z.
struct Decal {
    Mat4 frame{1};
    float halfWidth = 0;
    float above = 0;
    float below = 0;
    float bend = 0;
    float puff = 0;
    float lift = 0;
    float squareness = 2;

    bool operator==(const Decal&) const = default;
};

/// A flat rectangle in the XY plane, seen from -Z.
struct Panel {
    enum class Pattern { Checks, Planks };

    Vec2 halfSize{0};
    Pattern pattern = Pattern::Checks;
    Vec2 tileSize{1e6f};
    std::vector<Vec4> colors;
    float groutWidth = 0;
    Vec4 groutColor{1};
    std::vector<Rect> holes;
};

struct Picture {
    std::string reference;
    Mat4 view{1};  ///< From the lump's space to one in which the picture lies in the XY plane.
    bool cutout = false;
};

/// One surface. It is its field, unless it is a panel or a decal on that field.
struct Lump {
    const Statement* statement = nullptr;
    const Statement* placement = nullptr;  ///< The outermost `place` that brought it in, if any did.
    Mat4 toModel{1};
    int node = 0;
    int figure = 0;  ///< The node whose bones it may use.
    int shadeGroup = 0;

    Style style;
    Vec4 color{1};
    Field field;
    float cell = 0;  ///< Zero leaves the choice to the mesher.
    std::vector<Paint> paints;
    std::optional<Decal> decal;
    std::optional<Panel> panel;
    std::optional<Picture> picture;

    bool IsTranslucent() const { return color.w * style.alpha < 1 || (picture && picture->cutout); }
};

struct Node {
    std::string name;
    int parent = -1;
    Mat4 toModel{1};
    bool active = true;
};

/// A node that skins follow, and the capsule of flesh that is its own, in the model's space.
struct Bone {
    int node = 0;
    int figure = 0;
    Vec3 start{0};
    Vec3 end{0};
    float radius = 0;
};

/// Lumps shade those of their own group, and of the groups inside it that are not sealed off.
struct ShadeGroup {
    int parent = -1;
    bool sealed = false;
};

struct Design {
    std::vector<Node> nodes{Node{}};
    std::vector<Bone> bones;
    std::vector<Lump> lumps;
    std::vector<ShadeGroup> shadeGroups{ShadeGroup{}};
    std::vector<std::string> morphs;
};

}  // namespace mibbo::bake::shapes
