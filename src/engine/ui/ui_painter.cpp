/*
 * Walks a canvas's objects and turns their graphics into batches of quads in a DrawList.
 * PaintCanvas gathers what lies above the canvas, and PaintObject descends from there, handing
 * alpha, wash, clip and squash down by value so that siblings do not affect one another. Graphics
 * call back into AddQuad, which collects quads in the shared shape until Flush sends them off.
 * Masks are built through the same path, but their shape is kept and pushed around the children
 * instead of drawn.
 */
#include "engine/ui/ui_painter.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphic.h"

namespace mibbo {
namespace {

template <class T>
T* FindRunning(const SceneObject& object) {
    T* component = object.Find<T>();
    return component && component->IsRunning() ? component : nullptr;
}

// The squash is applied after the world matrix, so it works in world space and one matrix serves a
// whole subtree.
Mat4 Squashed(const SceneObject& object, const std::optional<Mat4>& squash) {
    return squash ? *squash * object.WorldMatrix() : object.WorldMatrix();
}

}  // namespace

UiPainter::UiPainter(DrawList& list, const Canvas& canvas)
    : list(list), canvas(canvas), pixelsPerUnit(canvas.ScaleFactor()) {
    if (canvas.Root().mode != CanvasMode::World) return;
    // In steps of a power of two, so that a moving camera does not ask for glyphs in every size.
    const Rect unit = ScreenBox({0, 0, 1, 1}, canvas.Object().WorldMatrix());
    // Rounds up: a unit that covers 90 pixels gives 128, and so does any from just over 64 to 128.
    // The lower bound keeps the logarithm finite when the unit has no extent on screen.
    pixelsPerUnit = std::exp2(std::ceil(std::log2(std::max({unit.width, unit.height, 1e-3f}))));
}

void UiPainter::PaintCanvas() {
    Inherited inherited;
    // A canvas painted on its own must still fade with the groups around it, two of 0.5 making
    // 0.25, and must vanish when a canvas above it is not running.
    for (const SceneObject* above = canvas.Object().Parent(); above; above = above->Parent()) {
        if (const auto* group = FindRunning<UiGroup>(*above)) inherited.look.alpha *= Clamp01(group->alpha);
        if (const auto* outer = above->Find<Canvas>(); outer && !outer->IsRunning()) return;
    }
    PaintObject(canvas.Object(), inherited);
}

void UiPainter::PaintObject(const SceneObject& object, Inherited inherited) {
    const Canvas* inner = object.Find<Canvas>();
    // An inner canvas with its own order is left out of this walk, and one that is not running
    // hides everything below it. The canvas being painted must pass, as the walk starts at its
    // object.
    if (inner && inner != &canvas && (inner->ownOrder || !inner->IsRunning())) return;
    if (const auto* group = FindRunning<UiGroup>(object)) inherited.look.alpha *= Clamp01(group->alpha);
    if (inherited.look.alpha <= 0) return;

    if (const auto* control = FindRunning<Control>(object)) {
        if (!control->interactable) inherited.look.wash = control->lockedWash;
        if (const float scale = control->ShownScale(); scale != 1) {
            // The middle is taken with the outer squash already applied, so nested controls scale
            // about where they really appear. With the middle at 100 and a scale of 0.9, a point
            // at 200 moves to 190.
            const Vec3 middle = TransformPoint(Squashed(object, inherited.squash),
                                               {control->GetRect().LocalRect().Center(), 0});
            const Mat4 about =
                glm::translate(glm::scale(glm::translate(Mat4{1}, middle), Vec3{scale}), -middle);
            inherited.squash = about * inherited.squash.value_or(Mat4{1});
        }
    }

    const auto* graphic = FindRunning<Graphic>(object);
    const auto* mask = graphic ? FindRunning<Mask>(object) : nullptr;
    if (graphic && (!mask || mask->showsImage)) PaintGraphic(*graphic, inherited);
    if (const auto* guest = object.Find<ICanvasGuest>()) {
        guest->AddQuadsTo(list, {.depthTest = batch.depthTest, .clip = inherited.clip},
                          kWhite.WithAlpha(inherited.look.alpha));
    }
    if (object.Children().empty()) return;

    if (const auto* rectMask = FindRunning<RectMask>(object)) {
        // Narrows the clip for the children alone, as this object's own graphic is already
        // painted. A rotated mask clips to the upright box around it.
        const Rect box = ScreenBox(rectMask->GetRect().LocalRect(), Squashed(object, inherited.squash));
        inherited.clip = inherited.clip ? inherited.clip->Intersection(box) : box;
    }
    if (mask) {
        buildsMask = true;
        Build(*graphic, inherited);
        buildsMask = false;
        // The shape is moved out, leaving an empty one for the children's quads. The copy in masks
        // lets PaintGraphic push the mask again after lifting it.
        PushMask(masks.emplace_back(std::exchange(shape, {})));
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) PaintObject(*child, inherited);
    }
    if (mask) {
        list.PopMask();
        masks.pop_back();
    }
}

void UiPainter::PaintGraphic(const Graphic& graphic, const Inherited& inherited) {
    if (graphic.color.a <= 0) return;
    batch.clip = graphic.maskable ? inherited.clip : std::nullopt;
    batch.outsideMask = graphic.outsideMask && graphic.maskable && !masks.empty();
    const Rect rect = graphic.GetRect().LocalRect();
    // A rectangle without a size cannot tell where its graphic paints, so it is not skipped; Text
    // draws in one all the same.
    if (batch.clip && !rect.IsEmpty() &&
        !batch.clip->Overlaps(ScreenBox(rect, graphic.Object().WorldMatrix())))
        return;

    // A graphic that is not maskable is drawn with all masks popped, then they return in their old
    // order, outermost first. Flush has to come in between, or its quads would fall under the
    // masks.
    const std::span<const Shape> lifted = graphic.maskable ? std::span<const Shape>() : masks;
    for (std::size_t i = 0; i < lifted.size(); ++i) list.PopMask();
    Build(graphic, inherited);
    Flush();
    for (const Shape& mask : lifted) PushMask(mask);
}

void UiPainter::Build(const Graphic& graphic, const Inherited& inherited) {
    // Must be set before Paint, as AddQuad and SnapToPixel read it.
    toWorld = Squashed(graphic.Object(), inherited.squash);
    look = inherited.look;
    graphic.Paint(*this);
}

void UiPainter::Flush() {
    if (shape.quads.empty()) return;
    batch.texture = shape.texture;
    list.AddQuads(batch, shape.quads);
    shape.quads.clear();
}

void UiPainter::PushMask(const Shape& mask) {
    list.PushMask({.texture = mask.texture}, mask.quads);
}

void UiPainter::AddQuad(const Texture* texture, const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight,
                        Color color) {
    const auto corners = [](Vec2 min, Vec2 max) {
        return std::array{min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
    };
    AddQuad(texture, corners(rect.Min(), rect.Max()), corners(uvBottomLeft, uvTopRight), color);
}

void UiPainter::AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners,
                        const std::array<Vec2, 4>& uvs, Color color) {
    // A batch has one texture, so a change sends off what was collected. While a mask is built
    // nothing may be flushed, since that would draw the mask's shape as an image.
    if (texture != shape.texture && !buildsMask) Flush();
    shape.texture = texture;
    // The wash tints without touching opacity: its own alpha says how far the colour moves towards
    // it, so 0.5 goes half way.
    const Color shown = Lerp(color, look.wash, look.wash.a).WithAlpha(color.a * look.alpha);
    const Pixel pixel = ToPixel(buildsMask ? kWhite : shown);
    for (std::size_t i = 0; i < 4; ++i)
        shape.quads.push_back({TransformPoint(toWorld, {corners[i], 0}), uvs[i], pixel});
}

Vec2 UiPainter::SnapToPixel(Vec2 point) const {
    constexpr float kTolerance = 1e-4f;
    // Rotated objects and controls being squashed fail this test and are left unsnapped, as is
    // anything seen through a camera.
    const bool upright = std::abs(toWorld[0][0] - pixelsPerUnit) < kTolerance &&
                         std::abs(toWorld[1][1] - pixelsPerUnit) < kTolerance;
    if (list.GetView().camera || !upright) return point;
    const Vec2 pixel = TransformPoint(toWorld, {point, 0});
    // The correction is found in pixels and returned in units: at 2 pixels a unit, a pixel
    // position of 20.7 moves the point up by 0.3 / 2 = 0.15.
    return point + (glm::round(pixel) - pixel) / pixelsPerUnit;
}

Rect UiPainter::ScreenBox(const Rect& rect, const Mat4& rectToWorld) const {
    const Camera* camera = list.GetView().camera;
    Bounds box;
    // All four corners are needed, because under rotation or perspective any of them may be the
    // outermost. Without a camera, world coordinates already serve as screen pixels.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec3 world = TransformPoint(rectToWorld, {rect.Min() + rect.Size() * corner, 0});
        box.Include(camera ? camera->WorldToScreen(world) : world);
    }
    return Rect::FromCorners(box.min, box.max);
}

}  // namespace mibbo
