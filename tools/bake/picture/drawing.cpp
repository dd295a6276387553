#include "bake/picture/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>

#include "bake/placeholders.h"

namespace mibbo::bake {
namespace {

constexpr int kLongestSideTexels = 4096;
constexpr std::array kPaintAttributes{"fill", "stroke", "stop-color", "flood-color", "color"};

std::vector<float> Numbers(const XmlElement& element, const std::string& attribute,
                           std::initializer_list<std::size_t> counts) {
    // The attribute must be present, since the pointer is followed without a test.
    std::string text = *element.Attribute(attribute);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    // Reading stops at the first thing that is not a number, and then the end has not been
    // reached: \"4 2px\" stops at the p and is refused. The count must also be one of those
    // allowed.
    if (!stream.eof() || std::ranges::count(counts, numbers.size()) == 0) {
        element.Refuse(fmt::format("{} takes {} numbers", attribute, fmt::join(counts, " or ")));
    }
    return numbers;
}

void ReadSettings(const XmlElement& element, Drawing& drawing) {
    // For an inner picture this runs twice, first with the root's attributes and then with its
    // own, so a later value replaces an earlier one. Attributes that are neither viewBox nor start
    // with data- are left to SVG.
    for (const auto& [attribute, value] : element.attributes) {
        if (attribute == "viewBox") {
            const auto box = Numbers(element, attribute, {4});
            drawing.size = {box[2], box[3]};
        } else if (attribute == "data-pivot") {
            const auto pivot = Numbers(element, attribute, {2});
            drawing.pivot = {pivot[0], pivot[1]};
        } else if (attribute == "data-border") {
            const auto sides = Numbers(element, attribute, {1, 4});
            drawing.border =
                sides.size() == 1 ? Vec4(sides[0]) : Vec4(sides[0], sides[1], sides[2], sides[3]);
        } else if (attribute == "data-scale") {
            drawing.scale = Numbers(element, attribute, {1})[0];
        } else if (attribute == "data-pixels-per-unit") {
            drawing.pixelsPerUnit = Numbers(element, attribute, {1})[0];
        } else if (attribute == "data-alone") {
            drawing.alone = value == "true";
        } else if (attribute == "data-drawn-smaller") {
            drawing.drawnSmaller = value == "true";
        } else if (attribute == "data-include") {
            std::istringstream paths(value);
            // Includes add up where other settings replace, so an inner picture keeps those of the
            // root.
            for (std::string path; paths >> path;) drawing.includes.push_back(path);
        } else if (attribute.starts_with("data-")) {
            element.Refuse("unknown attribute " + attribute);
        }
    }
}

void CheckSettings(const Drawing& drawing) {
    if (!drawing.svg.Attribute("viewBox")) drawing.svg.Refuse("a picture needs a viewBox");
    // The limits apply to texels, after scaling: a viewBox of 100 by 50 at scale 2 is measured as
    // 200 by 100.
    const Vec2 texels = drawing.size * drawing.scale;
    if (std::min(texels.x, texels.y) < 1 || std::max(texels.x, texels.y) > kLongestSideTexels) {
        drawing.svg.Refuse(fmt::format("a picture's sides are 1 to {} texels long", kLongestSideTexels));
    }
    if (drawing.border.x + drawing.border.z > drawing.size.x ||
        drawing.border.y + drawing.border.w > drawing.size.y) {
        drawing.svg.Refuse("the border is wider than the picture");
    }
}

/// Adds `drawing` under its own name, or once for each of its variants.
void AddVariants(Drawing drawing, const Source& source, const std::string& name,
                 std::vector<Drawing>& drawings) {
    CheckSettings(drawing);
    const auto isVariant = [](const XmlElement& child) { return child.name == "variant"; };
    std::vector<XmlElement> variants;
    std::ranges::copy_if(drawing.svg.children, std::back_inserter(variants), isVariant);
    // Variants are no part of the drawing, so they leave the element before it is stored.
    std::erase_if(drawing.svg.children, isVariant);
    // A picture without variants gets one that carries only its name, so that the loop below
    // serves both cases.
    if (variants.empty()) variants.emplace_back().attributes["id"] = name;

    for (const XmlElement& variant : variants) {
        if (!variant.Attribute("id")) variant.Refuse("a variant needs an id");
        drawing.key = source.KeyOf(*variant.Attribute("id"));
        // `drawings` holds what the file has given so far, so names must differ across its
        // pictures as well as among the variants of one.
        if (std::ranges::count(drawings, drawing.key, &Drawing::key) > 0) {
            drawing.svg.Refuse(fmt::format("a second picture named '{}'", drawing.key));
        }
        // The variant's attributes become the values of its placeholders: tint=\"red\" fills
        // $tint.
        drawing.parameters = variant.attributes;
        drawings.push_back(drawing);
    }
}

std::string Paint(const XmlElement& element, const std::string& paint, Content& content) {
    static const std::set<std::string> kKeywords{"none", "currentColor", "inherit", "transparent"};
    // A value with a bracket, such as url(#glow), is no palette name and passes through as it is.
    if (kKeywords.contains(paint) || paint.find('(') != std::string::npos) return paint;
    const auto color = content.FindColor(paint);
    if (!color) element.Refuse(fmt::format("'{}' is not a colour of the palette", paint));
    return fmt::format("rgba({},{},{},{:.3f})", std::lround(color->r * 255), std::lround(color->g * 255),
                       std::lround(color->b * 255), color->a);
}

/// The rasterizer does not know feDropShadow, and would draw nothing of what wears one.
void SpellOutDropShadow(XmlElement& filter) {
    const auto found = std::ranges::find(filter.children, "feDropShadow", &XmlElement::name);
    if (found == filter.children.end()) return;
    // Children without a name are text, such as the space between tags, and do not count.
    if (std::ranges::count_if(filter.children, [](const XmlElement& child) { return !child.name.empty(); }) >
        1) {
        found->Refuse("feDropShadow must be alone in its filter");
    }
    auto given = found->attributes;
    // Inserting into a map leaves existing keys alone, so these values only fill in what the
    // element did not give.
    given.insert(
        {{"dx", "2"}, {"dy", "2"}, {"stdDeviation", "2"}, {"flood-color", "#000"}, {"flood-opacity", "1"}});
    // Blurs the shape's alpha, moves it, fills it with the flood colour and lays the original on
    // top. This assignment destroys the element that `found` points to, which is why its
    // attributes were copied first.
    filter.children = {
        {"feGaussianBlur", {{"in", "SourceAlpha"}, {"stdDeviation", given["stdDeviation"]}}},
        {"feOffset", {{"dx", given["dx"]}, {"dy", given["dy"]}, {"result", "shape"}}},
        {"feFlood", {{"flood-color", given["flood-color"]}, {"flood-opacity", given["flood-opacity"]}}},
        {"feComposite", {{"in2", "shape"}, {"operator", "in"}, {"result", "shadow"}}},
        {"feComposite", {{"in", "SourceGraphic"}, {"in2", "shadow"}}},
    };
}

/// `shared` definitions may hold the parameters of the file's other pictures.
void FillIn(XmlElement& element, const Drawing& drawing, Content& content, bool shared) {
    if (element.name == "text") element.Refuse("draw letters as paths: fonts differ between machines");
    // Once inside a `defs`, everything below it counts as shared too.
    shared = shared || element.name == "defs";
    bool complete = true;
    const auto parameter = [&](std::string_view name) -> std::string {
        const auto found = drawing.parameters.find(std::string(name));
        if (found != drawing.parameters.end()) return found->second;
        if (!shared) element.Refuse(fmt::format("'{}' has no value for ${}", drawing.key, name));
        complete = false;
        return {};
    };
    element.text = FillPlaceholders(element.text, parameter);
    for (auto& [attribute, value] : element.attributes) value = FillPlaceholders(value, parameter);
    // A shared definition that lacks a value here belongs to another picture. Losing its
    // attributes takes its id as well, so a link to it from this picture is refused by CheckLinks.
    if (!complete) element.attributes.clear();

    // Colours come after the placeholders, so that a parameter may name a colour of the palette.
    for (const char* attribute : kPaintAttributes) {
        if (const auto* paint = element.Attribute(attribute))
            element.attributes[attribute] = Paint(element, *paint, content);
    }
    for (auto& child : element.children) FillIn(child, drawing, content, shared);
    // The children are done by now, so a flood colour that the shadow gives is already an rgba
    // value when it is copied.
    if (element.name == "filter") SpellOutDropShadow(element);
}

void GatherIds(const XmlElement& element, std::set<std::string>& ids) {
    if (const auto* id = element.Attribute("id")) ids.insert(*id);
    for (const auto& child : element.children) GatherIds(child, ids);
}

/// A link to nothing would quietly leave its shape out.
void CheckLinks(const XmlElement& element, const std::set<std::string>& ids) {
    // Definitions may link to others that were emptied for want of this picture's parameters, so
    // links inside them are not checked.
    if (element.name == "defs") return;
    for (const auto& [attribute, value] : element.attributes) {
        const bool isLink = value.starts_with("url(#") || (attribute == "href" && value.starts_with('#'));
        if (!isLink) continue;
        const auto start = value.find('#') + 1;
        // In url(#glow) the id runs from 5 to the bracket at 9. A plain #glow has no bracket; the
        // count is then huge, and substr stops at the end of the text.
        const std::string id = value.substr(start, value.find(')') - start);
        if (!ids.contains(id)) element.Refuse(fmt::format("nothing has the id '{}'", id));
    }
    for (const auto& child : element.children) CheckLinks(child, ids);
}

}  // namespace

glm::ivec2 Drawing::Texels() const {
    return glm::round(size * scale);
}

std::string Drawing::ToDocument(Content& content) const {
    XmlElement root = svg;
    for (const auto& path : includes) {
        const Source* included = content.FindSource(path);
        if (!included) svg.Refuse("there is no content/" + path);
        // Only the definitions of an included file are taken; shapes that it draws itself stay
        // out.
        std::ranges::copy_if(ParseXml(*included).children, std::back_inserter(root.children),
                             [](const XmlElement& child) { return child.name == "defs"; });
    }
    // This follows the includes, so that their definitions get the same parameters and palette.
    FillIn(root, *this, content, false);
    std::set<std::string> ids;
    // Ids are gathered after filling in, since a placeholder may be part of an id and emptied
    // definitions no longer have one.
    GatherIds(root, ids);
    CheckLinks(root, ids);
    // The position of an inner svg within its parent has no meaning once it is the root.
    root.attributes.erase("x");
    root.attributes.erase("y");
    root.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    // Each axis is stretched on its own to fill the size, instead of keeping the proportions and
    // leaving bars.
    root.attributes["preserveAspectRatio"] = "none";
    root.attributes["width"] = fmt::format("{}", size.x);
    root.attributes["height"] = fmt::format("{}", size.y);
    return root.ToXml();
}

std::vector<Drawing> ReadDrawings(const Source& source) {
    Drawing whole;
    whole.svg = ParseXml(source);
    ReadSettings(whole.svg, whole);

    std::vector<XmlElement> inner;
    XmlElement shared;
    shared.name = "defs";
    // Inner svgs with an id are pictures; whatever else lies at the root is shared by them and
    // gets wrapped in one `defs`.
    for (const auto& child : whole.svg.children) {
        (child.name == "svg" && child.Attribute("id") ? inner : shared.children).push_back(child);
    }

    std::vector<Drawing> drawings;
    if (inner.empty()) {
        // A file that holds nothing but definitions yields no picture and serves only to be
        // included.
        const bool onlyDefinitions =
            std::ranges::count(shared.children, "defs", &XmlElement::name) == std::ssize(shared.children);
        if (!onlyDefinitions) AddVariants(std::move(whole), source, source.name, drawings);
        return drawings;
    }
    whole.svg.children.clear();
    for (const auto& element : inner) {
        // Starting from a copy of the root's drawing lets the picture inherit its settings.
        Drawing drawing = whole;
        drawing.svg = element;
        // Insertion does not replace, so the picture's own attributes win and the root's fill the
        // gaps, a viewBox among them.
        drawing.svg.attributes.insert(whole.svg.attributes.begin(), whole.svg.attributes.end());
        drawing.svg.children.push_back(shared);
        // Reads the picture's own attributes, not the merged ones, which could add the root's
        // includes a second time.
        ReadSettings(element, drawing);
        AddVariants(std::move(drawing), source, *element.Attribute("id"), drawings);
    }
    return drawings;
}

}  // namespace mibbo::bake
