#pragma once

// Components that adapt to the shape of the screen. Each applies its rule when it is created, when it starts
// and when the window is resized. A ratio is written [width, height].

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace mibbo::framework {

class ResponsiveUIBehaviour : public Component {
public:
    virtual void OnResolutionChanged() = 0;

protected:
    void OnCreate() override;
    void OnStart() override { Apply(); }

private:
    void Apply();
};

/// Fills its parent, but for bars where the screen is wider or taller than its ratios allow.
class AspectRatioClamper final : public ResponsiveUIBehaviour {
public:
    static void Describe(Fields<AspectRatioClamper>& fields);

    void SetRatio();
    void OnResolutionChanged() override { SetRatio(); }

    Vec2 maxRatio{21, 9};
    Vec2 minRatio{4, 3};
};

/// Sizes its object's orthographic camera so that a world unit is 100 units of the canvas.
class CameraCanvasSync final : public ResponsiveUIBehaviour {
public:
    static void Describe(Fields<CameraCanvasSync>& fields);

    void OnResolutionChanged() override;

    Ref<Canvas> targetCanvas;
    Ref<Camera> targetCamera;
    /// Draws back on a screen outside the two ratios.
    bool clampRatioMode = false;
    Vec2 minRatio{4, 3};
    Vec2 maxRatio{21, 9};

private:
    void OnCreate() override;
    float ClampFactor() const;
};

/// Makes its canvas scale by another `match` on screens wider than `MaxRatio`.
class AspectRatioMatchSize final : public ResponsiveUIBehaviour {
public:
    static void Describe(Fields<AspectRatioMatchSize>& fields);

    void SetRatio();
    void OnResolutionChanged() override { SetRatio(); }

    float DefaultMatch = 0.5f;
    float OverMatch = 1;
    Vec2 MaxRatio{16, 9};
};

/// Anchors its rectangle to the part of the screen that no notch hides.
class UISafeArea final : public ResponsiveUIBehaviour {
public:
    void Init();
    void OnResolutionChanged() override { Init(); }
};

namespace InteractiveCore {

/// Fills the parent, but for equal margins left and right that clear a notch.
class UISafeArea final : public ResponsiveUIBehaviour {
public:
    static void Describe(Fields<UISafeArea>& fields);

    /// In units of the canvas.
    float GetSafeMargin() const;
    /// The same for any safe area, in pixels of this screen.
    float MarginFor(Rect safe) const;
    void OnResolutionChanged() override;

    float defaultSafeMargin = 50;
    /// Its own unless set.
    Ref<UiRect> targetRectTransform;
};

}  // namespace InteractiveCore

namespace UIUtil {

/// Moves the pivot and leaves the rectangle where it is.
void SetPivot(const Ref<UiRect>& rect, Vec2 pivot);

}  // namespace UIUtil

}  // namespace mibbo::framework
