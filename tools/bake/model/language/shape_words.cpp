/*
 * Turns the words of a shape, panel or decal line into the forms, frames and styles that a design
 * is made of. Positional values are taken in order through Arguments::Next, so the sequence of
 * reads in each function is the syntax of its line, while options and flags are asked for by name.
 * ReadShape picks the reader: most shapes go through a table and share one way of placing, but
 * limb, ring and tube work out their own frames.
 */
#include "bake/model/language/shape_words.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>
#include <map>
#include <ranges>
#include <stdexcept>

namespace mibbo::bake::shapes {
namespace {

/// The optional last value, or the option `round`.
float ReadRounding(Arguments& in, float halfThickness) {
    // A positional value wins, and `round` is then not looked at. The default is half the half
    // thickness, up to 0.06: 0.08 gives 0.04, and 0.5 gives 0.06.
    if (in.HasNext()) return in.Number(in.Next("rounding"));
    return in.NumberOr("round", std::min(halfThickness * 0.5f, 0.06f));
}

// Takes all the positional words that are left, so whatever else a shape needs must be read before
// it. With too few points it still calls Next, which has to deal with the missing word.
std::vector<Vec2> ReadFlatPoints(Arguments& in, std::size_t fewest) {
    std::vector<Vec4> points;
    while (in.HasNext() || points.size() < fewest) points.push_back(in.Numbers(in.Next("next point"), 2));
    if (in.Flag("smooth")) points = SmoothThrough(points);
    return {points.begin(), points.end()};
}

Form ReadBall(Arguments& in) {
    return Ball(in.Sizes(in.Next("radius"), 3));
}

Form ReadBox(Arguments& in) {
    const Vec3 halfSize = in.Sizes(in.Next("half size"), 3);
    return Box(halfSize, ReadRounding(in, std::min({halfSize.x, halfSize.y, halfSize.z})));
}

Form ReadDrum(Arguments& in) {
    // Read into locals first, because C++ leaves the order in which a call's arguments are
    // evaluated open.
    const float radius = in.Size(in.Next("radius"));
    const float halfHeight = in.Size(in.Next("half height"));
    return Drum(radius, halfHeight, ReadRounding(in, std::min(radius, halfHeight)));
}

Form ReadCone(Arguments& in) {
    const float radius = in.Size(in.Next("radius"));
    const float halfHeight = in.Size(in.Next("half height"));
    // Without a top radius the cone ends in a point. A positional rounding comes after this value,
    // so it can only be given together with it.
    const float topRadius = in.HasNext() ? std::max(0.f, in.Number(in.Next("top radius"))) : 0;
    return Lathe({{radius, -halfHeight}, {topRadius, halfHeight}},
                 ReadRounding(in, std::min(radius, halfHeight)));
}

Form ReadTorus(Arguments& in) {
    const float radius = in.Size(in.Next("radius"));
    return Torus(radius, std::min(radius, in.Size(in.Next("thickness"))));
}

Form ReadLathe(Arguments& in) {
    std::vector<Vec2> profile = ReadFlatPoints(in, 2);
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const bool isEnd = i == 0 || i + 1 == profile.size();
        // Only the two ends may lie on the axis; points between them are kept 0.001 away from it.
        profile[i].x = std::max(profile[i].x, isEnd ? 0.f : 0.001f);
    }
    // Comes after the clamping, which can make neighbours equal: x of -0.1 and 0 at one height
    // both become 0.001.
    profile.erase(std::ranges::unique(profile).begin(), profile.end());
    // No x is negative by now, so a sum of zero means that both points lie on the axis.
    if (profile.size() < 2 || (profile.size() == 2 && profile[0].x + profile[1].x == 0)) {
        in.statement.Refuse("the profile encloses nothing");
    }
    return Lathe(profile, in.NumberOr("round", 0.025f));
}

Form ReadStar(Arguments& in) {
    const float radius = in.Size(in.Next("radius"));
    const float halfDepth = in.Size(in.Next("half depth"));
    // A fraction is cut off, so 5.9 makes 5 tips, and fewer than 2 become 2.
    const int tips = std::max(2, in.HasNext() ? static_cast<int>(in.Size(in.Next("points"))) : 5);
    const float inner = in.HasNext() ? in.Size(in.Next("inner radius")) : radius * 0.52f;
    Contour corners;
    for (int i = 0; i < 2 * tips; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(tips);
        // Corners go round from straight up, tips at even i and notches at odd. Five tips make ten
        // corners, 36 degrees apart. The tips start at 1.1 times the radius because rounding the
        // corners cuts them back.
        corners.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? radius * 1.1f : inner));
    }
    return Extrusion({RoundCorners(corners, radius * 0.24f)}, halfDepth, in.NumberOr("round", halfDepth));
}

Form ReadPrism(Arguments& in) {
    const float halfDepth = in.Size(in.Next("half depth"));
    const Contour corners = ReadFlatPoints(in, 3);
    // The points have used up the positional words, so this comes from `round` or the default.
    // Half a depth of 0.1 gives 0.05 for the edges and twice that, 0.1, for the outline's corners.
    const float rounding = ReadRounding(in, halfDepth);
    return Extrusion({RoundCorners(corners, rounding * 2)}, halfDepth, rounding);
}

Form ReadLoops(Arguments& in, std::vector<Contour> (*read)(std::string_view)) {
    const float halfHeight = in.Size(in.Next("half height"));
    const float halfDepth = in.Size(in.Next("half depth"));
    try {
        std::vector<Contour> contours = read(in.Text(in.Next("quoted text")));
        FitToHeight(contours, halfHeight);
        return Extrusion(contours, halfDepth, ReadRounding(in, halfDepth));
    } catch (const std::invalid_argument& mistake) {
        in.statement.Refuse(mistake.what());
    }
}

// An entry here is enough for both IsShapeWord and ReadShape. A shape outside the table has to be
// named in each of them.
const std::map<std::string_view, Form (*)(Arguments&)> kCentredShapes{
    {"ball", ReadBall},
    {"box", ReadBox},
    {"drum", ReadDrum},
    {"cone", ReadCone},
    {"torus", ReadTorus},
    {"lathe", ReadLathe},
    {"star", ReadStar},
    {"prism", ReadPrism},
    {"outline", [](Arguments& in) { return ReadLoops(in, ReadSvgPath); }},
    {"text", [](Arguments& in) { return ReadLoops(in, ReadText); }},
};

PlacedForm ReadLimb(Arguments& in) {
    const Vec3 from = in.Vector(in.Next("start"));
    const float startRadius = in.Size(in.Next("radius"));
    const Vec3 way = in.Vector(in.Next("end")) - from;
    const float endRadius = in.HasNext() ? in.Size(in.Next("radius")) : startRadius;
    // Start and end may coincide; normalizing a zero vector would give no usable direction.
    const Quat aim = way == Vec3(0) ? kNoRotation : glm::rotation(kUp, glm::normalize(way));
    // Applied from the right: the limb is aimed from kUp along its way, then placed, then moved,
    // so a placement turns it about its start.
    return {Limb(startRadius, glm::length(way), endRadius),
            Moved(from) * in.Placement() * glm::mat4_cast(aim)};
}

PlacedForm ReadRing(Arguments& in) {
    const Vec3 centre = in.Vector(in.Next("centre"));
    const float radius = in.Size(in.Next("radius"));
    const float thickness = in.Size(in.Next("thickness"));
    const float halfArc = in.HasNext() ? in.Size(in.Next("half arc")) : 180;
    const Mat4 frame = Moved(centre) * in.Placement();
    // The half arc is in degrees to either side, so 90 makes half a ring. From 180 on it is a
    // closed torus, which needs a quarter turn to lie in the same plane as the arc.
    if (halfArc < 180) return {Arc(radius, thickness, halfArc), frame};
    return {Torus(radius, std::min(radius, thickness)), frame * Turned({90, 0, 0})};
}

PlacedForm ReadTube(Arguments& in) {
    float radius = in.Size(in.Next("radius"));
    std::vector<Vec4> points;
    while (in.HasNext() || points.size() < 2) {
        const std::string& word = in.Next("next point");
        // A point of four numbers brings its own radius, which also holds for the points after it.
        // With 0.1 at first and 0.2 on the second of three points, the radii are 0.1, 0.2 and 0.2.
        if (in.scope.Single(in.Any(word)).count == 4) {
            points.push_back(in.Numbers(word, 4));
            radius = points.back().w;
        } else {
            points.emplace_back(in.Vector(word), radius);
        }
        if (radius <= 0) in.statement.Refuse("a radius should be above zero");
        // Neighbouring points must differ in place. A repeat is dropped, though its radius carries
        // on, and it doesn't count towards the two points needed.
        if (points.size() > 1 && Vec3(points.back()) == Vec3(points[points.size() - 2])) points.pop_back();
    }
    if (!in.Flag("sharp")) points = SmoothThrough(points);
    const Vec3 start = points[0];
    // The points stay in the model's coordinates, so the start is moved to the origin and back for
    // the placement to turn the tube about it.
    return {Tube(points), Moved(start) * in.Placement() * Moved(-start)};
}

}  // namespace

bool IsShapeWord(std::string_view word) {
    return kCentredShapes.contains(word) || word == "limb" || word == "ring" || word == "tube";
}

// Needs a word that IsShapeWord accepts; for others, at() throws std::out_of_range.
PlacedForm ReadShape(std::string_view word, Arguments& arguments) {
    if (word == "limb") return ReadLimb(arguments);
    if (word == "ring") return ReadRing(arguments);
    if (word == "tube") return ReadTube(arguments);
    const Vec3 centre = arguments.Vector(arguments.Next("centre"));
    // Braces evaluate from left to right, so the shape's own words are read before the placement.
    return {kCentredShapes.at(word)(arguments), Moved(centre) * arguments.Placement()};
}

Panel ReadPanel(Arguments& in, std::vector<Vec4> colors) {
    Panel panel{.halfSize = in.Sizes(in.Next("half size"), 2), .colors = std::move(colors)};
    // Stripes set only the width of a tile and bands only its height, so both can be given. Each
    // size option below replaces both values.
    if (const auto width = in.Option("stripes")) panel.tileSize.x = in.Size(*width);
    if (const auto height = in.Option("bands")) panel.tileSize.y = in.Size(*height);
    if (const auto size = in.Option("checks")) panel.tileSize = in.Sizes(*size, 2);
    if (const auto size = in.Option("planks")) {
        panel.tileSize = in.Sizes(*size, 2);
        panel.pattern = Panel::Pattern::Planks;
    }
    if (const auto size = in.Option("tiles")) {
        panel.tileSize = in.Sizes(*size, 2);
        // The grout takes 6% of the shorter side: tiles of 0.5 by 0.25 get 0.015.
        panel.groutWidth = std::min(panel.tileSize.x, panel.tileSize.y) * 0.06f;
    }
    if (const auto color = in.Option("grout")) {
        panel.groutColor = in.Rgba(*color);
        if (panel.groutWidth == 0) panel.groutWidth = 0.025f;
    }
    // The option can be repeated. Its numbers are a centre and a half size: 0 1 0.5 0.2 cuts from
    // (-0.5, 0.8) to (0.5, 1.2).
    while (const auto hole = in.Option("hole")) {
        const Vec4 numbers = in.Numbers(*hole, 4);
        const Vec2 centre(numbers), halfSize(numbers.z, numbers.w);
        panel.holes.push_back(Rect::FromCorners(centre - halfSize, centre + halfSize));
    }
    return panel;
}

Decal ReadDecal(Arguments& in, bool hasPicture) {
    Decal decal;
    decal.frame = Moved(in.Vector(in.Next("centre")));
    // A statement of its own, so that the centre is read first; the operands of a single product
    // could be evaluated in either order.
    decal.frame *= in.Placement();
    const std::string& sizeWord = in.Next("half size");
    const int count = in.scope.Single(in.Any(sizeWord)).count == 3 ? 3 : 2;
    const Vec4 size = in.Numbers(sizeWord, count);
    decal.halfWidth = size.x;
    decal.above = size.y;
    // With two numbers this is `above` again; with three it is the third, so 0.2 0.3 0.1 reaches
    // 0.3 up and 0.1 down.
    decal.below = size[count - 1];
    decal.bend = in.NumberOr("bend", 0);
    decal.puff = in.NumberOr("puff", 0);
    decal.lift = in.NumberOr("lift", 0.006f);
    decal.squareness = std::max(1.f, in.NumberOr("square", hasPicture ? 9 : 2));
    return decal;
}

// Changes an inherited style in place, so what isn't mentioned keeps its value. Detail multiplies,
// so 2 outside and 0.5 inside give 1, while error and flex replace.
void ReadStyle(Arguments& in, Style& style) {
    if (const auto error = in.Option("error")) style.error = std::max(in.Size(*error), 0.0002f);
    if (const auto detail = in.Option("detail")) style.detail *= in.Size(*detail);
    if (const auto flex = in.Option("flex")) style.flex = in.Size(*flex);
    style.gloss = in.NumberOr("gloss", style.gloss);
    style.glow = in.NumberOr("glow", style.glow);
    style.alpha = in.NumberOr("alpha", style.alpha);
    style.shade = in.NumberOr("shade", style.shade);
    // A flag can only be switched on here; an inner line can't undo an inherited one.
    style.sunless |= in.Flag("sunless");
    style.unseen |= in.Flag("unseen");
    if (const auto bones = in.Option("bones")) {
        // The new list replaces the inherited bones instead of adding to them.
        style.bones.clear();
        const std::string names = in.Name(*bones);
        for (const auto name : std::views::split(names, ','))
            style.bones.emplace_back(name.begin(), name.end());
    }
}

std::optional<Picture> ReadPicture(Arguments& in, const Mat4& toShape) {
    static const std::map<std::string, Vec3> kTurns{{"front", {0, 0, 0}},
                                                    {"back", {0, 180, 0}},
                                                    {"top", {-90, 0, 0}},
                                                    {"left", {0, -90, 0}},
                                                    {"right", {0, 90, 0}}};
    const auto reference = in.Option("picture");
    // Without a picture, `from` and `cutout` are never asked for.
    if (!reference) return std::nullopt;
    const auto turn = kTurns.find(in.Option("from").value_or("front"));
    if (turn == kTurns.end()) in.statement.Refuse("a picture comes from front, back, top, left or right");
    // Applied from the right: a point goes from the lump to the shape, and then the shape is
    // turned to show the side named by `from`.
    return Picture{in.Name(*reference), Turned(turn->second) * toShape, in.Flag("cutout")};
}

}  // namespace mibbo::bake::shapes
