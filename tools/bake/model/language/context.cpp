/*
 * Carries out the steps that add shapes and decals under the inherited context. Options are read
 * first, and mirroring becomes a list of reflections; a shape or decal is then placed once for
 * each of them. Contexts are mostly passed by value, so what a statement changes ends with it,
 * while results go out through the field and open pointers.
 */
#include "bake/model/language/context.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "bake/model/language/shape_words.h"

namespace mibbo::bake::shapes {
namespace {

/// Whether two shapes fill the same space, as one on the mirror's plane and its image do.
bool Coincide(const Field& a, const Field& b) {
    // Compares distances at four points within the first shape's bounds, so that shape must have
    // been measured.
    return std::ranges::all_of(std::array{0, 3, 5, 6}, [&](int corner) {
        const Vec3 point = glm::mix(a.bounds.Center(), a.bounds.Corner(corner), Vec3(0.9f, 0.7f, 0.5f));
        return std::abs(a.Distance(point) - b.Distance(point)) < 1e-4f;
    });
}

}  // namespace

std::string OtherSideOf(std::string name) {
    // "arm_l" becomes "arm_r"; a name with neither ending stays as it is.
    if (name.ends_with("_l") || name.ends_with("_r")) name.back() = name.back() == 'l' ? 'r' : 'l';
    return name;
}

std::vector<Mat4> ReadMirrors(Arguments& in) {
    std::vector<Mat4> mirrors{Mat4(1)};
    if (in.Flag("mirror")) mirrors.push_back(Scaled({-1, 1, 1}));
    if (in.Flag("mirror_z")) {
        // Loops over a copy because the list grows meanwhile. Both flags together give four
        // matrices.
        for (const Mat4& mirror : std::vector(mirrors)) mirrors.push_back(Scaled({1, 1, -1}) * mirror);
    }
    return mirrors;
}

Field ReadJoining(Arguments& in, Context& context) {
    const float scale = LeastScale(context.frame);
    if (const auto blend = in.Option("blend")) context.blend = std::max(0.f, in.Number(*blend) * scale);
    const std::vector<Mat4> earlier = context.reflections;
    const std::vector<Mat4> mirrors = ReadMirrors(in);
    for (const Mat4& mirror : std::span(mirrors).subspan(1)) {
        for (const Mat4& reflection : earlier) {
            // Mirrors in the frame's own axes: with a frame moved to x = 2, a point at 3 becomes 1
            // in the frame, then -1, and ends at 1. The identity is skipped above, as the earlier
            // reflections already stand for it.
            context.reflections.push_back(reflection * context.frame * mirror * glm::inverse(context.frame));
        }
    }
    return {.blend = context.blend,
            .grow = in.NumberOr("grow", 0) * scale,
            .hollow = in.NumberOr("hollow", 0) * scale};
}

void Gather(Field group, Context context, const std::function<void(const Context&)>& body) {
    // The group lives only for this call, so the body may not keep the pointer.
    Field* outer = std::exchange(context.field, &group);
    body(context);
    if (group.IsEmpty()) return;
    group.Measure();
    outer->members.push_back(std::move(group));
}

Lump StartLump(Arguments& in, const Context& context) {
    Lump lump{&in.statement,  context.placement,  context.frame, context.node,
              context.figure, context.shadeGroup, context.style};
    ReadStyle(in, lump.style);
    if (context.merging) lump.style.bones.clear();
    // Comes after ReadStyle, so that bones named in this very statement change sides too.
    if (context.otherSide) std::ranges::transform(lump.style.bones, lump.style.bones.begin(), OtherSideOf);
    return lump;
}

void AddShape(const std::string& verb, Arguments& in, Context context) {
    Field field = ReadJoining(in, context);
    auto [form, frame] = ReadShape(verb, in);
    in.RefuseLeftovers();
    field.form = std::make_shared<Form>(std::move(form));
    std::vector<Field> images;
    for (const Mat4& reflection : context.reflections) {
        field.toForm = glm::inverse(reflection * context.frame * frame);
        field.Measure();
        // A shape symmetrical about the mirror's plane and lying on it is added once, not twice.
        const auto isSame = [&](const Field& image) { return Coincide(image, field); };
        if (std::ranges::none_of(images, isSame)) images.push_back(field);
    }
    std::ranges::move(images, std::back_inserter(context.field->members));
}

void AddDecal(Arguments in, Context context) {
    in.statement.RefuseBlock();
    Lump lump = StartLump(in, context);
    lump.color = in.Rgba(in.Next("colour"));
    lump.picture = ReadPicture(in, Mat4(1));
    if (lump.picture) lump.picture->cutout = true;
    const Decal decal = ReadDecal(in, lump.picture.has_value());
    // Called for the reflections it adds to the context; the field it returns is not needed.
    ReadJoining(in, context);
    in.RefuseLeftovers();
    for (const Mat4& reflection : context.reflections) {
        lump.decal = decal;
        // Starts from the decal as read, so the reflections do not pile up from one image to the
        // next.
        lump.decal->frame = reflection * context.frame * decal.frame;
        context.open->decals.push_back(lump);
    }
}

}  // namespace mibbo::bake::shapes
