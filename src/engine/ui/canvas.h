#pragma once

// The root of a tree of interface objects, which it draws parents first. A canvas on the screen sizes and
// places its own object. A canvas inside another is only a layer: it takes the outer one's mode and scale,
// and sorts by its own `order` when `ownOrder` is set.
//
// Nothing here depends on the time scale or on being drawn, and drawing changes nothing.

#include "engine/core/enum_names.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

namespace mibbo {

enum class CanvasMode {
    Overlay,  ///< Over all that cameras draw.
    Camera,   ///< Fills its camera's view, `planeDistance` in front of it.
    World,    ///< Stands where its object does, as large as its rectangle.
};
MIBBO_ENUM(CanvasMode, Overlay, Camera, World);

enum class CanvasScaling {
    Fit,     ///< All of `referenceSize` shows, and more along one axis.
    Match,   ///< The width (`match` 0) or the height (1) is the reference's, or something between.
    Pixels,  ///< One unit is one pixel.
};
MIBBO_ENUM(CanvasScaling, Fit, Match, Pixels);

class Canvas final : public Drawable {
public:
    static void Describe(Fields<Canvas>& fields);

    /// The running canvases that sort by themselves, in the order of drawing.
    static std::vector<Canvas*> Sorted();
    /// Fits every running canvas to the screen or its camera.
    static void FitAll();
    /// Applies a change of the fields below now rather than at the end of the frame.
    void Fit();

    /// The outermost canvas above it, or itself.
    Canvas& Root() const;
    bool SortsByItself() const { return ownOrder || &Root() == this; }
    /// `camera`, or else the main one. Null for an overlay, which a canvas in camera mode is without one.
    Camera* ViewingCamera() const;
    /// Pixels to a unit, for a canvas on the screen.
    float ScaleFactor() const;
    UiRect& GetRect() const;

    bool ShowsIn(const View& view) const override;
    void Submit(DrawList& list) override;

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 10;
    int order = 0;
    bool ownOrder = false;
    CanvasScaling scaling = CanvasScaling::Fit;
    Vec2 referenceSize{1920, 1080};
    float match = 0.5f;
    bool takesTouches = true;

protected:
    void OnCreate() override;
    void OnEnable() override;
    /// Once more, since its camera may have been enabled after it.
    void OnStart() override { Fit(); }
    void OnDisable() override;

private:
    Vec2 PixelSize() const;

    mutable Ref<UiRect> rect;
};

/// Fades, locks or lets touches through its object and all below it. Groups nest.
class UiGroup final : public Component {
public:
    static void Describe(Fields<UiGroup>& fields);

    float alpha = 1;
    /// When false, controls ignore touches but still stop them.
    bool interactable = true;
    bool blocksTouches = true;
};

}  // namespace mibbo
