/*
 * Turns pictures into textured quads for the draw list: a sprite gives up to nine, a mask one.
 * Both place the picture around its pivot with the same helper, and another pairs world corners
 * with texture coordinates. While drawing, a sprite keeps its rectangle unflipped and mirrors
 * through the matrix, whereas its reported bounds mirror the rectangle itself, so a change to
 * flipping has to be made in both places.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/scene_object.h"

namespace mibbo {
namespace {

Rect RectOf(const Picture& picture, Vec2 size) {
    // Zero on both axes means the picture's own size: 200 by 100 pixels at 100 pixels per unit
    // give 2 by 1 units.
    if (size == Vec2{0}) size = picture.size / picture.pixelsPerUnit;
    return Rect::FromCorners(-picture.pivot * size, (1.f - picture.pivot) * size);
}

Bounds BoundsOf(const Rect& rect) {
    return {Vec3{rect.Min(), 0}, Vec3{rect.Max(), 0}};
}

/// `region` is the part of the picture, from 0 to 1, that fills `rect`.
std::array<FlatVertex, 4> Quad(const Picture& picture, const Rect& region, const Rect& rect,
                               const Mat4& toWorld, Pixel color) {
    const auto corner = [&](Vec2 at) {
        return FlatVertex{TransformPoint(toWorld, Vec3{rect.Min() + rect.Size() * at, 0}),
                          picture.UvAt(region.Min() + region.Size() * at), color};
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

/// The four lines that cut a rectangle into nine; the borders give way when it is too small.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 before, Vec2 after) {
    // Worked out for each axis alone. Borders of 3 and 3 in a width of 4 shrink by 4/6 to 2 and 2,
    // which leaves no middle; the 1e-6 avoids a division by zero when there is no border.
    const Vec2 fit = glm::min(rect.Size() / glm::max(before + after, 1e-6f), 1.f);
    return {rect.Min(), rect.Min() + before * fit, rect.Max() - after * fit, rect.Max()};
}

Rect Cell(const std::array<Vec2, 4>& cuts, std::size_t column, std::size_t row) {
    return Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

constexpr Rect kWholePicture{0, 0, 1, 1};

}  // namespace

MIBBO_REGISTER(SpriteRenderer);
MIBBO_REGISTER(SpriteMask);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields("size", &SpriteRenderer::size);
    fields("flipX", &SpriteRenderer::flipX);
    fields("flipY", &SpriteRenderer::flipY);
    fields("masking", &SpriteRenderer::masking);
}

Rect SpriteRenderer::LocalRect() const {
    if (!material.picture) return {};
    Rect rect = RectOf(*material.picture, size);
    // An x range from -1 to 3 becomes -3 to 1.
    if (flipX) rect.x = -rect.Max().x;
    if (flipY) rect.y = -rect.Max().y;
    return rect;
}

Bounds SpriteRenderer::WorldBounds() const {
    return material.picture ? BoundsOf(LocalRect()).Transformed(Object().WorldMatrix()) : Bounds{};
}

void SpriteRenderer::Submit(DrawList& list) {
    const Pixel color = ToPixel(material.Shown());
    if (!material.picture || color[3] == 0) return;
    const Picture& picture = *material.picture;
    const Rect rect = RectOf(picture, size);
    // The matrix mirrors about the pivot, so everything below takes the unflipped rectangle;
    // `LocalRect` here would flip twice.
    const Mat4 toWorld = glm::scale(Object().WorldMatrix(), Vec3{flipX ? -1 : 1, flipY ? -1 : 1, 1});
    if (!list.GetView().Sees(BoundsOf(rect), toWorld)) return;

    Batch batch = FlatBatch();
    batch.spriteMasking = masking;
    list.Begin(QueueOr(kTransparentQueue), order, Object().Position());
    const Vec2 before{picture.border.x, picture.border.y};
    const Vec2 after{picture.border.z, picture.border.w};
    const auto cuts = Cuts(rect, before / picture.pixelsPerUnit, after / picture.pixelsPerUnit);
    // The same borders as fractions of the picture: 20 of 200 pixels is 0.1 here, but 0.2 units
    // above at 100 pixels per unit. These do not depend on the sprite's size, so a squeezed border
    // is still shown whole.
    const auto regions = Cuts(kWholePicture, before / picture.size, after / picture.size);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell = Cell(cuts, column, row);
            // Without a border the outer cells have no area, and the middle one alone is drawn.
            if (cell.IsEmpty()) continue;
            const auto quad = Quad(picture, Cell(regions, column, row), cell, toWorld, color);
            list.AddQuads(batch, quad);
        }
    }
}

void SpriteMask::Describe(Fields<SpriteMask>& fields) {
    fields("picture", &SpriteMask::picture);
    fields("alphaCutoff", &SpriteMask::alphaCutoff);
}

void SpriteMask::Submit(DrawList& list) {
    if (!picture) return;
    const Rect rect = RectOf(*picture, Vec2{0});
    const auto quad = Quad(*picture, kWholePicture, rect, Object().WorldMatrix(), ToPixel(kWhite));
    list.AddSpriteMask(picture->texture.get(), quad, alphaCutoff);
}

}  // namespace mibbo
