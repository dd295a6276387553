/*
 * Sizes and poses the outermost canvases to fill the screen or their camera's view, and puts
 * canvases in drawing order. A shared set holds the enabled ones; `FitAll` and `Sorted` go through
 * it. Mode, camera and scaling are read from the root, so a nested canvas's own values for them
 * have no effect.
 */
#include "engine/ui/canvas.h"

#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/running_set.h"
#include "engine/ui/ui_painter.h"

namespace mibbo {
namespace {

RunningSet<Canvas> canvases;

/// So that touches and updates see a screen that was resized since the last frame.
const FrameHook kFitEarly{Phase::Input, Canvas::FitAll};

}  // namespace

MIBBO_REGISTER(Canvas);
MIBBO_REGISTER(UiGroup);

void Canvas::Describe(Fields<Canvas>& fields) {
    fields("mode", &Canvas::mode);
    fields("camera", &Canvas::camera);
    fields("planeDistance", &Canvas::planeDistance);
    fields("order", &Canvas::order);
    fields("ownOrder", &Canvas::ownOrder);
    fields("scaling", &Canvas::scaling);
    fields("referenceSize", &Canvas::referenceSize);
    fields("match", &Canvas::match);
    fields("takesTouches", &Canvas::takesTouches);
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> sorted = canvases.Members();
    std::erase_if(sorted, [](const Canvas* canvas) { return !canvas->SortsByItself(); });
    // Sorted by camera depth, then `order`, then distance, negated so that the farther comes
    // first: at 10 and 5 the keys are -10 and -5. Canvases without a camera get infinity and so
    // come last; ties keep the order of the set.
    std::ranges::stable_sort(sorted, {}, [](const Canvas* canvas) {
        const Camera* camera = canvas->ViewingCamera();
        if (!camera) return std::tuple(kInfinity, canvas->order, 0.f);
        return std::tuple(camera->depth, canvas->order,
                          -camera->WorldToViewport(canvas->Object().Position()).z);
    });
    return sorted;
}

void Canvas::FitAll() {
    for (Canvas* canvas : canvases.Members()) canvas->Fit();
}

void Canvas::Fit() {
    if (mode == CanvasMode::World || &Root() != this) return;
    const Vec2 size = PixelSize() / ScaleFactor();
    GetRect().SetSize(size);

    // Without a camera a world unit is a pixel and the lower left corner is the origin, so a
    // centred pivot on 1920x1080 stands at (960, 540).
    Vec3 position{PixelSize() * GetRect().Pivot(), 0};
    Quat rotation = kNoRotation;
    float scale = ScaleFactor();
    if (const Camera* eye = ViewingCamera()) {
        position = eye->ViewportToWorld({GetRect().Pivot(), planeDistance});
        rotation = eye->Object().Rotation();
        // The height of the view at that distance, shared among the canvas's units: 10 world units
        // over 1080 give about 0.0093 each.
        scale = glm::distance(eye->ViewportToWorld({0, 0, planeDistance}),
                              eye->ViewportToWorld({0, 1, planeDistance})) /
                size.y;
    }

    SceneObject& object = Object();
    Vec3 localScale{scale};
    if (const SceneObject* parent = object.Parent()) {
        // All three were worked out in world space, so the parent's pose is taken out. The lower
        // bound keeps a parent scaled to zero from causing a division by zero.
        position = parent->ToLocal(position);
        rotation = glm::inverse(parent->Rotation()) * rotation;
        localScale /= glm::max(glm::abs(parent->WorldScale()), 1e-6f);
    }
    // Left alone, the objects below keep their world matrices.
    if (position != object.LocalPosition() || rotation != object.LocalRotation() ||
        localScale != object.LocalScale()) {
        object.SetLocalPose(position, rotation, localScale);
    }
}

Canvas& Canvas::Root() const {
    const SceneObject* parent = Object().Parent();
    const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : const_cast<Canvas&>(*this);
}

Camera* Canvas::ViewingCamera() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay) return nullptr;
    return root.camera ? root.camera.Get() : Camera::Main().Get();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::World || root.scaling == CanvasScaling::Pixels) return 1;
    const Vec2 ratio = root.PixelSize() / glm::max(root.referenceSize, 1.f);
    if (root.scaling == CanvasScaling::Fit) return std::min(ratio.x, ratio.y);
    // A weighted geometric mean, so opposite ratios cancel: 2 and 0.5 with `match` 0.5 give 1.
    return std::pow(ratio.x, 1 - root.match) * std::pow(ratio.y, root.match);
}

UiRect& Canvas::GetRect() const {
    if (!rect) rect = Object().GetOrAdd<UiRect>();
    return *rect;
}

bool Canvas::ShowsIn(const View& view) const {
    if (!SortsByItself()) return false;
    if (Root().mode == CanvasMode::World) return Drawable::ShowsIn(view);
    // Without a viewing camera this is null, which matches only a view that has no camera either.
    return view.camera == ViewingCamera();
}

void Canvas::Submit(DrawList& list) {
    list.Begin(kTransparentQueue, order, Object().Position());
    UiPainter(list, *this).PaintCanvas();
}

void Canvas::OnCreate() {
    GetRect();
    Fit();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    canvases.Add(this);
    // Fitted at once, as the next `FitAll` may come only after its size has been read.
    Fit();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    canvases.Remove(this);
}

Vec2 Canvas::PixelSize() const {
    const Camera* eye = ViewingCamera();
    // At least one pixel each way, so that the scale, by which `Fit` divides, stays above zero.
    return glm::max(eye ? eye->PixelRect().Size() : Vec2(Screen::Size()), 1.f);
}

void UiGroup::Describe(Fields<UiGroup>& fields) {
    fields("alpha", &UiGroup::alpha);
    fields("interactable", &UiGroup::interactable);
    fields("blocksTouches", &UiGroup::blocksTouches);
}

}  // namespace mibbo
