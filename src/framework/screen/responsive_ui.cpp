/*
 * Refits interface rects, canvases and the camera to the shape of the screen.
 * ResponsiveUIBehaviour listens for resizes and also applies itself once on creation; each time it
 * fits the canvases and then calls OnResolutionChanged(), where a subclass does its own work.
 * Limits on the ratio are given as pairs of width and height, and compared as quotients.
 */
#include "framework/screen/responsive_ui.h"

#include "engine/core/screen.h"
#include "engine/scene/scenes.h"

namespace mibbo::framework {

namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;
constexpr float kFallbackCameraSize = 8;
// A hidden width of up to this many pixels does not count as a notch.
constexpr float kSmallestNotchPixels = 5;

float Quotient(Vec2 ratio) {
    return ratio.x / ratio.y;
}

// With filling anchors the size delta is relative to the parent: 0 matches it, and -40 in x makes
// the rect 40 narrower, centred by the pivot.
void FillWith(UiRect& rect, Vec2 sizeDelta) {
    rect.SetAnchor(Anchor::Fill());
    rect.SetPivot(Vec2{0.5f});
    rect.SetAnchoredPosition(Vec2{0});
    rect.SetSizeDelta(sizeDelta);
}

}  // namespace

void ResponsiveUIBehaviour::OnCreate() {
    Screen::Resized().Connect(this, &ResponsiveUIBehaviour::Apply);
    Apply();
}

void ResponsiveUIBehaviour::Apply() {
    // Comes first because the subclasses read sizes that depend on the canvases.
    Canvas::FitAll();
    OnResolutionChanged();
}

void AspectRatioClamper::Describe(Fields<AspectRatioClamper>& fields) {
    fields("maxRatio", &AspectRatioClamper::maxRatio);
    fields("minRatio", &AspectRatioClamper::minRatio);
}

void AspectRatioClamper::SetRatio() {
    UiRect& rect = Object().GetOrAdd<UiRect>();
    FillWith(rect, Vec2{0});
    // The rect has just been made to fill its parent, so its own size is the parent's.
    const Vec2 parent = rect.Size();
    if (Screen::Aspect() > Quotient(maxRatio)) {
        // Too wide, so the sides are cut: a limit of 16:9 in a parent of 2400 by 1080 allows 1920,
        // a delta of -480.
        rect.SetSizeDelta({parent.y * Quotient(maxRatio) - parent.x, 0});
    } else if (Screen::Aspect() < Quotient(minRatio)) {
        // Too narrow, so the height is cut: a limit of 4:3 in a parent of 900 by 1200 allows 675,
        // a delta of -525.
        rect.SetSizeDelta({0, parent.x / Quotient(minRatio) - parent.y});
    }
}

void CameraCanvasSync::Describe(Fields<CameraCanvasSync>& fields) {
    fields("targetCanvas", &CameraCanvasSync::targetCanvas);
    fields("clampRatioMode", &CameraCanvasSync::clampRatioMode);
    fields("minRatio", &CameraCanvasSync::minRatio);
    fields("maxRatio", &CameraCanvasSync::maxRatio);
}

void CameraCanvasSync::OnCreate() {
    targetCamera = Object().Get<Camera>();
    if (targetCamera->orthographicSize <= 0) targetCamera->orthographicSize = kFallbackCameraSize;
    // Last, because the base applies the layout at once and that uses the camera.
    ResponsiveUIBehaviour::OnCreate();
}

void CameraCanvasSync::OnResolutionChanged() {
    if (!targetCanvas) {
        targetCanvas = Scenes::Find<Canvas>();
        Log::Warning("타겟 Canvas가 지정되지 않았습니다");
        if (!targetCanvas) return;
    }
    if (!targetCamera) targetCamera = Object().Get<Camera>();
    targetCanvas->camera = targetCamera;
    // Must come before the height is read below.
    targetCanvas->Fit();
    // The orthographic size is half the visible height: a canvas 1080 units high gives 5.4.
    const float baseSize = targetCanvas->GetRect().Size().y / 2 / kCanvasUnitsPerWorldUnit;
    targetCamera->orthographicSize = clampRatioMode ? baseSize * ClampFactor() : baseSize;
}

float CameraCanvasSync::ClampFactor() const {
    const float ratio = Screen::Aspect();
    // Takes half of the deviation from the limit: ratio 2 against 1.6 is 1.25 times as wide, and
    // gives 1.125.
    const auto halfwayTo = [&](Vec2 limit) { return (ratio / Quotient(limit) - 1) * 0.5f + 1; };
    Log::Info("onMode");
    Log::Info("{} : {}", ratio, Quotient(maxRatio));
    if (ratio > Quotient(maxRatio)) {
        Log::Info("over!{}", halfwayTo(maxRatio));
        return halfwayTo(maxRatio);
    }
    if (ratio < Quotient(minRatio)) {
        Log::Info("less!{}", halfwayTo(minRatio));
        // The value is below 1 here, so its reciprocal enlarges the view: ratio 1.2 against 1.6
        // gives 0.875, and so about 1.14.
        return 1 / halfwayTo(minRatio);
    }
    return 1;
}

void AspectRatioMatchSize::Describe(Fields<AspectRatioMatchSize>& fields) {
    fields("DefaultMatch", &AspectRatioMatchSize::DefaultMatch);
    fields("OverMatch", &AspectRatioMatchSize::OverMatch);
    fields("MaxRatio", &AspectRatioMatchSize::MaxRatio);
}

void AspectRatioMatchSize::SetRatio() {
    Canvas& canvas = *Object().Get<Canvas>();
    canvas.scaling = CanvasScaling::Match;
    canvas.match = Screen::Aspect() > Quotient(MaxRatio) ? OverMatch : DefaultMatch;
    canvas.Fit();
}

void UISafeArea::Init() {
    const Rect safe = Screen::SafeArea();
    const Vec2 screen(Screen::Size());
    // Anchors are fractions: a safe area from 100 to 1900 on a screen 2000 wide gives 0.05 to
    // 0.95.
    Object().GetOrAdd<UiRect>().SetAnchor({safe.Min() / screen, safe.Max() / screen});
}

void InteractiveCore::UISafeArea::Describe(Fields<UISafeArea>& fields) {
    fields("defaultSafeMargin", &UISafeArea::defaultSafeMargin);
    fields("targetRectTransform", &UISafeArea::targetRectTransform);
}

float InteractiveCore::UISafeArea::GetSafeMargin() const {
    return MarginFor(Screen::SafeArea());
}

float InteractiveCore::UISafeArea::MarginFor(Rect safe) const {
    const auto width = static_cast<float>(Screen::Width());
    const float hiddenPixels = width - safe.width;
    if (hiddenPixels <= kSmallestNotchPixels) return defaultSafeMargin;

    // From pixels to canvas units: 100 hidden pixels of 2000 on a canvas 1000 wide make 50.
    const float hidden = hiddenPixels * Object().GetInParents<Canvas>()->GetRect().Size().x / width;
    // With 100 pixels hidden on one side the centre is off by 50, above the bound of about 47.6;
    // an even split leaves it at 0.
    const bool allOnOneSide = std::abs(safe.Center().x - width / 2) > hiddenPixels / 2.1f;
    Log::Info("{}", allOnOneSide ? "Not Center" : "Center");
    return allOnOneSide ? hidden : hidden / 2;
}

void InteractiveCore::UISafeArea::OnResolutionChanged() {
    if (!targetRectTransform) targetRectTransform = Object().GetOrAdd<UiRect>();
    // The margin comes off both sides, hence twice.
    FillWith(*targetRectTransform, {-2 * GetSafeMargin(), 0});
}

// Moves the pivot while the rect stays where it is seen, by shifting the object as far as the
// pivot travels.
void UIUtil::SetPivot(const Ref<UiRect>& rect, Vec2 pivot) {
    if (!rect) return;
    rect->Place();
    SceneObject& object = rect->Object();
    const Vec3 shift(rect->Size() * (pivot - rect->Pivot()), 0);
    // Scaled, then turned, to bring the shift into the parent's space. It is worked out before the
    // pivot changes and set afterwards.
    const Vec3 position = object.LocalPosition() + object.LocalRotation() * (shift * object.LocalScale());
    rect->SetPivot(pivot);
    object.SetLocalPosition(position);
}

MIBBO_REGISTER(AspectRatioClamper);
MIBBO_REGISTER(CameraCanvasSync);
MIBBO_REGISTER(AspectRatioMatchSize);
MIBBO_REGISTER(UISafeArea);
// Needs a name of its own, as the other UISafeArea is registered under that one.
MIBBO_REGISTER_AS(InteractiveCore::UISafeArea, "InteractiveUISafeArea");

}  // namespace mibbo::framework
