/*
 * Finds the graphics under a screen point. The constructor walks the open canvases once and lists
 * what takes touches, topmost first; the queries then test that list against rectangles and masks.
 * It holds plain pointers to the tree as it stood, so it must not outlive a change there.
 */
#include "engine/ui/hit_test.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace mibbo {
namespace {

bool LetsTouchesIn(const SceneObject& object) {
    const Canvas* canvas = object.Find<Canvas>();
    const UiGroup* group = object.Find<UiGroup>();
    // A canvas that is not running shuts its whole branch, but a group that is not running is
    // ignored.
    return (!canvas || (canvas->IsRunning() && canvas->takesTouches)) &&
           (!group || !group->IsRunning() || group->blocksTouches);
}

bool IsMasked(const Graphic& graphic, Vec2 point) {
    if (!graphic.maskable) return false;
    bool inverted = graphic.outsideMask;
    for (const SceneObject* below = &graphic.Object(); below->Parent(); below = below->Parent()) {
        // Masks above a canvas that sorts by itself do not reach into it; one on the canvas's own
        // object still does.
        if (const Canvas* canvas = below->Find<Canvas>(); canvas && canvas->SortsByItself()) break;
        const UiComponent* cutter = below->Parent()->Find<Mask>();
        // Passes over the nearest `Mask` once, while those further out still cut. With mask A
        // inside mask B, a touch outside A but within B counts.
        if (cutter && std::exchange(inverted, false)) continue;
        if (!cutter) cutter = below->Parent()->Find<RectMask>();
        if (cutter && cutter->IsRunning() && !cutter->GetRect().ContainsScreenPoint(point)) return true;
    }
    return false;
}

bool IsHit(const Graphic& graphic, Vec2 point) {
    return graphic.GetRect().ContainsScreenPoint(point) && !IsMasked(graphic, point);
}

}  // namespace

HitTest::HitTest() {
    for (const Canvas* canvas : Canvas::Sorted()) {
        const Camera* camera = canvas->ViewingCamera();
        bool open =
            camera ? camera->IsRunning() && !camera->Target() : canvas->Root().mode != CanvasMode::World;
        // `Collect` looks only from the canvas downwards, so anything above that refuses touches
        // has to be found here.
        for (const SceneObject* above = canvas->Object().Parent(); above && open; above = above->Parent()) {
            open = LetsTouchesIn(*above);
        }
        if (open) Collect(canvas->Object(), canvas->Object());
    }
    // The walk adds parents before children, and this turns the list round to put the topmost
    // first.
    std::ranges::reverse(graphics);
}

void HitTest::Collect(const SceneObject& object, const SceneObject& top) {
    if (!object.IsActive() || !LetsTouchesIn(object)) return;
    // An inner canvas with its own order is entered only as the `top` of a walk. Without the
    // comparison, that walk would stop at its first object.
    if (const Canvas* inner = object.Find<Canvas>(); inner && inner->ownOrder && &object != &top) return;
    if (Graphic* graphic = object.Find<Graphic>(); graphic && graphic->IsRunning() && graphic->takesTouches) {
        graphics.push_back(graphic);
    }
    for (const SceneObject* child : object.Children()) Collect(*child, top);
}

std::vector<SceneObject*> HitTest::AllAt(Vec2 point) const {
    std::vector<SceneObject*> hits;
    for (const Graphic* graphic : graphics) {
        if (IsHit(*graphic, point)) hits.push_back(&graphic->Object());
    }
    return hits;
}

SceneObject* HitTest::TopmostAt(Vec2 point) const {
    const auto hit =
        std::ranges::find_if(graphics, [&](const Graphic* graphic) { return IsHit(*graphic, point); });
    return hit == graphics.end() ? nullptr : &(*hit)->Object();
}

}  // namespace mibbo
