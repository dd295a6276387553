#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace mibbo {

class Canvas;
class Graphic;
class SceneObject;

/// A component other than a graphic that a canvas draws, in its place in the tree.
class ICanvasGuest {
public:
    virtual ~ICanvasGuest() = default;
    /// Adds to the list's current group, with this batch's clipping and this tint.
    virtual void AddQuadsTo(DrawList& list, const Batch& batch, Color tint) const = 0;
};

/// Walks one canvas and turns its graphics into quads. Graphics speak in their object's own space.
class UiPainter final {
public:
    UiPainter(DrawList& list, const Canvas& canvas);

    void PaintCanvas();

    void AddQuad(const Texture* texture, const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color);
    void AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                 Color color);

    /// The screen pixels to a unit of the canvas, for choosing how finely to draw.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// The nearest point that lies on a pixel's corner, if units map onto pixels as the canvas alone scales
    /// them.
    Vec2 SnapToPixel(Vec2 point) const;

private:
    struct Look {
        float alpha = 1;
        Color wash = kClear;
    };
    /// What an object hands down to those below it.
    struct Inherited {
        Look look;
        std::optional<Rect> clip;
        std::optional<Mat4> squash;
    };
    struct Shape {
        const Texture* texture = nullptr;
        std::vector<FlatVertex> quads;
    };

    void PaintObject(const SceneObject& object, Inherited inherited);
    void PaintGraphic(const Graphic& graphic, const Inherited& inherited);
    void Build(const Graphic& graphic, const Inherited& inherited);
    void Flush();
    void PushMask(const Shape& mask);
    Rect ScreenBox(const Rect& rect, const Mat4& rectToWorld) const;

    DrawList& list;
    const Canvas& canvas;
    float pixelsPerUnit;
    Batch batch;
    Mat4 toWorld{1};
    Look look;
    bool buildsMask = false;
    Shape shape;
    std::vector<Shape> masks;
};

}  // namespace mibbo
