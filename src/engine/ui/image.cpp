/*
 * Paints a rectangle as one quad, a grid of nine or a fan round the centre. `Paint` settles the
 * area first, then sends partial round fills to `PaintSector`, other pictures with a border to
 * `PaintSliced`, and cuts the rest to `FilledPart`. Positions run from 0 to 1 across the area, and
 * the same position picks both corner and texture point, so a cut image is not squeezed.
 */
#include "engine/ui/image.h"

#include "engine/ui/ui_painter.h"

namespace mibbo {
namespace {

/// `part` runs from 0 to 1 across `whole`.
Rect PartOf(const Rect& whole, const Rect& part) {
    return Rect::FromCorners(whole.Min() + whole.Size() * part.Min(),
                             whole.Min() + whole.Size() * part.Max());
}

}  // namespace

MIBBO_REGISTER(Image);

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields("picture", &Image::picture);
    fields("keepAspect", &Image::keepAspect);
    fields("borderScale", &Image::borderScale);
    fields("fillAmount", &Image::fillAmount);
    fields("fill", &Image::fill);
    fields("region", &Image::region);
}

void Image::SetTexture(std::shared_ptr<const Texture> texture) {
    picture = texture ? Picture::FromTexture(std::move(texture)) : nullptr;
}

void Image::SetNativeSize() {
    if (picture) GetRect().SetSize(picture->size);
}

void Image::OnCreate() {
    const UiRect& rect = GetRect();
    // Under stretching anchors a zero size delta means as large as the anchors span, so only other
    // rectangles take the picture's size.
    if (rect.SizeDelta() == Vec2{0} && !rect.GetAnchor().Stretches()) SetNativeSize();
}

void Image::Paint(UiPainter& painter) const {
    Rect whole = GetRect().LocalRect();
    if (whole.IsEmpty() || fillAmount <= 0) return;
    if (keepAspect && picture) {
        // The smaller ratio fits both ways: a 50 by 50 picture in 200 by 100 has ratios 4 and 2,
        // and becomes 100 by 100.
        const Vec2 room = whole.Size() / picture->size;
        const Vec2 size = picture->size * std::min(room.x, room.y);
        // Local coordinates start at the pivot, so it stays put as the area shrinks.
        whole = Rect::FromCorners(-GetRect().Pivot() * size, (1.f - GetRect().Pivot()) * size);
    }
    if (fillAmount < 1 && (fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise)) {
        PaintSector(painter, whole);
    } else if (picture && picture->border != Vec4{0}) {
        PaintSliced(painter, whole);
    } else {
        const Rect part = FilledPart();
        painter.AddQuad(GetTexture().get(), PartOf(whole, part), UvAt(part.Min()), UvAt(part.Max()), color);
    }
}

Vec2 Image::UvAt(Vec2 point) const {
    // A negative size runs backwards: with x 1 and width -1, point 0 reads 1 and point 1 reads 0.
    return picture ? picture->UvAt(region.Min() + region.Size() * point) : point;
}

Rect Image::FilledPart() const {
    const float amount = Clamp01(fillAmount);
    switch (fill) {
        case ImageFill::Right: return {1 - amount, 0, amount, 1};
        case ImageFill::Bottom: return {0, 0, 1, amount};
        case ImageFill::Top: return {0, 1 - amount, 1, amount};
        // Round fills get here only when full, where this is the whole area.
        default: return {0, 0, amount, 1};
    }
}

void Image::PaintSliced(UiPainter& painter, const Rect& whole) const {
    const Vec2 before{picture->border.x, picture->border.y};
    const Vec2 after{picture->border.z, picture->border.w};
    // The lower bound avoids dividing by zero on an axis without a border. Borders of 20 and 20 in
    // a width of 30 give 0.75.
    const Vec2 room = whole.Size() / glm::max(before + after, 1e-3f);
    const float scale = std::min({borderScale, room.x, room.y});

    // Only the middle is filled in part, so that the ends of a bar stay round.
    const Rect middle =
        PartOf(Rect::FromCorners(whole.Min() + before * scale, whole.Max() - after * scale), FilledPart());
    // The outer cuts follow the filled middle, so the end moves with the fill. For a width of 100,
    // borders of 10 and half filled from the left, they are 0, 10, 50 and 60.
    const std::array cuts{middle.Min() - before * scale, middle.Min(), middle.Max(),
                          middle.Max() + after * scale};
    const std::array points{Vec2{0}, before / picture->size, 1.f - after / picture->size, Vec2{1}};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell =
                Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            if (cell.IsEmpty()) continue;
            painter.AddQuad(picture->texture.get(), cell, picture->UvAt({points[column].x, points[row].y}),
                            picture->UvAt({points[column + 1].x, points[row + 1].y}), color);
        }
    }
}

void Image::PaintSector(UiPainter& painter, const Rect& whole) const {
    const auto edgeAt = [&](float turns) {
        const float angle = 2 * kPi * std::min(turns, fillAmount) * (fill == ImageFill::Clockwise ? 1 : -1);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger part pushes the direction out to the square's edge: no turn gives
        // (0.5, 1), an eighth clockwise the corner (1, 1).
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // Each quad covers up to a quarter turn, with its middle edge point on a corner. At 0.3 the
    // second starts at 0.25 and its last two points meet at 0.3, leaving a triangle.
    for (float start = 0; start < fillAmount; start += 0.25f) {
        const std::array points{Vec2{0.5f}, edgeAt(start), edgeAt(start + 0.125f), edgeAt(start + 0.25f)};
        std::array<Vec2, 4> corners;
        std::array<Vec2, 4> uvs;
        for (std::size_t i = 0; i < 4; ++i) {
            corners[i] = whole.Min() + whole.Size() * points[i];
            uvs[i] = UvAt(points[i]);
        }
        painter.AddQuad(GetTexture().get(), corners, uvs, color);
    }
}

}  // namespace mibbo
