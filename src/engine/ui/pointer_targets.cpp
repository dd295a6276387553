/*
 * Works out where a touch would have to land to reach a given handler or object. Both queries take
 * one HitTest, walk its graphics from last to first and probe a few points in the visible part of
 * each, asking the same hit test what lies on top there. A point counts when the hit leads to the
 * wanted handler or object, so covered places drop out by themselves.
 */
#include <ranges>

#include "engine/core/screen.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointers.h"

namespace mibbo {
namespace {

// Any running component that implements a pointer interface will do, whichever events it takes.
// Null goes in and comes out as null, so a point that hits nothing has no handler.
SceneObject* NearestHandler(SceneObject* object) {
    const auto handles = [](Component& component) {
        return component.IsRunning() && dynamic_cast<IPointerHandler*>(&component);
    };
    while (object && !object->FindComponent(handles)) object = object->Parent();
    return object;
}

Rect VisibleRect(UiRect& rect) {
    return rect.ScreenRect().Intersection(Rect::FromCorners(Vec2{0}, Screen::Size()));
}

/// Tries the middle, then ever further out.
std::optional<Vec2> FindPoint(const Rect& area, const std::function<bool(Vec2)>& accept) {
    if (area.IsEmpty()) return std::nullopt;
    if (accept(area.Center())) return area.Center();
    // At most 25 points are tried. The reaches are fractions of the full size from the middle, so
    // 0.46 stays just inside the edge at 0.5: in an area 100 wide centred on 50, the furthest
    // points are at 4 and 96.
    for (const float reach : {0.15f, 0.3f, 0.46f}) {
        for (const Vec2& way : {Vec2(0, -1), Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0), Vec2(-1, -1), Vec2(1, -1),
                                Vec2(-1, 1), Vec2(1, 1)}) {
            if (const Vec2 point = area.Center() + area.Size() * way * reach; accept(point)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Pointers::Target> Pointers::Targets() {
    std::vector<Target> targets;
    if (!IsEnabled()) return targets;
    const HitTest test;
    for (const Graphic* graphic : test.Graphics() | std::views::reverse) {
        SceneObject* handler = NearestHandler(&graphic->Object());
        // A handler with several graphics is listed once, by the first that offers a reachable
        // point. One that fails here may still get in through a later graphic.
        if (!handler ||
            std::ranges::any_of(targets, [&](const Target& target) { return target.object == handler; }))
            continue;
        if (const Control* control = handler->Find<Control>(); control && !control->IsInteractable())
            continue;
        const Rect area = VisibleRect(graphic->GetRect());
        const auto point =
            FindPoint(area, [&](Vec2 at) { return NearestHandler(test.TopmostAt(at)) == handler; });
        if (point) targets.push_back({handler, area, *point});
    }
    return targets;
}

std::optional<Vec2> Pointers::PointOn(SceneObject& object) {
    const HitTest test;
    // Used in the first pass, which wants a point where the object's own nearest handler would
    // hear the touch. The second pass settles for a hit on anything within the object, such as a
    // button that covers its list.
    const auto reachesItsHandler = [&](Vec2 at) {
        return NearestHandler(test.TopmostAt(at)) == NearestHandler(&object);
    };
    const auto landsWithin = [&](Vec2 at) {
        const SceneObject* hit = test.TopmostAt(at);
        return hit && hit->IsWithin(object);
    };
    // A backdrop is best touched beside the panel that stands on it, and a list beside its buttons.
    for (const bool itself : {true, false}) {
        for (const Graphic* graphic : test.Graphics() | std::views::reverse) {
            if (!graphic->Object().IsWithin(object)) continue;
            const auto point = FindPoint(VisibleRect(graphic->GetRect()), [&](Vec2 at) {
                return landsWithin(at) && (!itself || reachesItsHandler(at));
            });
            if (point) return point;
        }
    }
    return std::nullopt;
}

}  // namespace mibbo
