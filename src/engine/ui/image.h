#pragma once

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace mibbo {

/// The side from which a partly filled image grows; round ones start at the top.
enum class ImageFill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
MIBBO_ENUM(ImageFill, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// A picture, a texture or, with neither, a plain colour. A picture with a border is cut in nine. If the
/// rectangle has no size of its own when the image is created, it takes the picture's.
class Image final : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    /// Shows the whole of a texture made at run time, in place of `picture`. Null shows none.
    void SetTexture(std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture() const { return picture ? picture->texture : nullptr; }
    void SetNativeSize();

    Vec2 PreferredSize() const override { return picture ? picture->size : Vec2{0}; }
    void Paint(UiPainter& painter) const override;

    Asset<Picture> picture;
    /// Keeps the picture's shape, as large as fits.
    bool keepAspect = false;
    /// Of the picture's border. It shrinks evenly where it has no room, so a large one keeps a pill round.
    float borderScale = 1;
    /// How much shows, from 0 to 1. A picture with a border is shortened rather than cut.
    float fillAmount = 1;
    ImageFill fill = ImageFill::Left;
    /// The part of a borderless picture to show, from 0 to 1. A negative width or height mirrors it.
    Rect region{0, 0, 1, 1};

protected:
    void OnCreate() override;

private:
    Vec2 UvAt(Vec2 point) const;
    Rect FilledPart() const;
    void PaintSliced(UiPainter& painter, const Rect& whole) const;
    void PaintSector(UiPainter& painter, const Rect& whole) const;
};

}  // namespace mibbo
