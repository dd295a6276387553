/*
 * Works out where a touch must land to reach something. FindTargets lists all that can be reached
 * now, while PointToTouch and PointToMoveTo turn the words of a command into one point. Colliders
 * go through Reach, which projects their box onto the screen and tries points from its middle
 * outwards until one is uncovered and taken by the collider. Points are in screen pixels from the
 * bottom left, and ParsePixel and ToWindowPoint convert from and to window pixels.
 */
#include "drive/targets.h"

#include <cctype>

#include "drive/command.h"
#include "engine/core/screen.h"
#include "engine/physics/flat/physics_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/shown_bounds.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointers.h"
#include "engine/ui/ui_rect.h"
#include "framework/touch/touch_reciever.h"
#include "rooms/touch/common_touch_manager.h"

namespace mibbo::drive {
namespace {

Rect WholeScreen() {
    return Rect::FromCorners(Vec2(0), Screen::Size());
}

/// A touch lands on a whole pixel, so the far edges are off the screen.
bool IsOnScreen(Vec2 point) {
    const Vec2 size = Screen::Size();
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

/// The part of the screen that a box in the world covers.
Rect AreaOf(const Bounds& bounds, const Camera& camera) {
    Bounds seen;
    for (int corner = 0; corner < 8 && !bounds.IsEmpty(); ++corner) {
        const Vec3 point = camera.WorldToScreen(bounds.Corner(corner));
        // Corners behind the camera would project to mirrored places and stretch the area, so only
        // those beyond the near plane count.
        if (point.z > camera.nearClip) seen.Include(point);
    }
    // Cutting the area to the screen also moves its centre into the visible part, where the search
    // for a point starts.
    return seen.IsEmpty() ? Rect() : Rect::FromCorners(seen.min, seen.max).Intersection(WholeScreen());
}

/// A grid of whole pixels over the area, the most central first.
std::vector<Vec2> PointsIn(const Rect& area) {
    constexpr int kReach = 4;
    std::vector<Vec2> points;
    if (area.IsEmpty()) return points;
    for (int row = -kReach; row <= kReach; ++row) {
        for (int column = -kReach; column <= kReach; ++column) {
            // Nine columns and nine rows, kept inside the edges. An area 90 wide around x = 100
            // spans 55 to 145 and gets columns at 60, 70 and so on to 140.
            points.push_back(
                glm::round(area.Center() + area.Size() * Vec2(column, row) / (2.f * kReach + 1)));
        }
    }
    // Stable, so points equally far from the centre keep their row order and the same area gives
    // the same choice.
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, area.Center()); });
    return points;
}

/// Whether a touch along the ray is taken by the collider. The frontmost flat collider takes it; in the world
/// it passes through what lets a tap go on, as the rooms' dispatcher casts it, and the games' dispatchers
/// give it to the first receiver.
bool TakesTouch(const Ray& ray, const ColliderBase& collider) {
    if (dynamic_cast<const Collider2D*>(&collider)) {
        const auto hits = Physics2D::AlongRay(ray);
        return !hits.empty() && &hits.front()->Object() == &collider.Object();
    }
    // The object itself is compared before the test for what stops a tap, so one that stops taps
    // still counts as reached. Anything in front of it that stops them or receives touches ends
    // the search.
    for (const RayHit& hit : rooms::CommonTouchManager::HitsAlong(ray)) {
        if (&hit.Object() == &collider.Object()) return true;
        if (rooms::CommonTouchManager::StopsTap(hit.Object()) ||
            hit.Object().Find<framework::TouchReceiverBase>())
            return false;
    }
    return false;
}

// Nothing comes back when there is no main camera, the collider is not running, or none of the
// grid's points reaches it. The size is that of the visible area on the screen.
std::optional<Target> Reach(const ColliderBase& collider) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !collider.IsRunning()) return std::nullopt;
    const Rect area = AreaOf(collider.WorldBounds(), *camera);
    for (const Vec2& point : PointsIn(area)) {
        // Rounding can push a point onto the far edge: on a screen 1000 wide, an area from 997 to
        // 1000 has its last column at 999.83, which rounds to 1000 and is off the screen.
        if (IsOnScreen(point) && !Pointers::TopmostAt(point) &&
            TakesTouch(camera->ScreenToRay(point), collider))
            return Target{collider.Object(), point, area.Size(), false};
    }
    return std::nullopt;
}

std::optional<Vec2> ParsePixel(const std::string& target) {
    const std::size_t comma = target.find(',');
    // A leading letter marks a name even with a comma in it: "12,30" is a pixel, "Lamp,1" an
    // object.
    if (comma == std::string::npos || std::isalpha(static_cast<unsigned char>(target.front())))
        return std::nullopt;
    const Vec2 pixel(ParseNumber(target.substr(0, comma), "X"), ParseNumber(target.substr(comma + 1), "Y"));
    // Flips y, then takes off the corner of the screen's area. In a window 800 high whose area
    // starts at (0, 100), "50,200" becomes (50, 600) and then (50, 500).
    return Vec2(pixel.x, static_cast<float>(Screen::WindowSize().y) - pixel.y) - Screen::AreaInWindow().Min();
}

/// Throws when there is none.
std::vector<SceneObject*> ActiveObjectsNamed(const std::string& pathTail) {
    std::vector<SceneObject*> objects;
    Scenes::Visit(Inactive::Skip, [&](SceneObject& object) {
        if (object.HasPathTail(pathTail)) objects.push_back(&object);
    });
    if (objects.empty()) throw CommandError("there is no active object " + pathTail);
    return objects;
}

// The first namesake that can be reached wins, so a covered one does not hide another further on.
// For each, the interface is asked before the colliders at and below it.
std::optional<Vec2> TouchablePoint(const std::vector<SceneObject*>& namesakes) {
    for (SceneObject* object : namesakes) {
        if (const std::optional<Vec2> point = Pointers::PointOn(*object)) return point;
        for (const Ref<ColliderBase>& collider : object->GetAllInChildren<ColliderBase>()) {
            if (const std::optional<Target> target = Reach(*collider)) return target->point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> MiddleOf(SceneObject& object) {
    if (UiRect* rect = object.Find<UiRect>()) return rect->ScreenRect().Center();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    // The middle of what is shown lies in the object's own space, hence ToWorld. An object that
    // shows nothing is taken at its origin.
    const Bounds shown = ShownBounds(object);
    const Vec3 point = camera->WorldToScreen(object.ToWorld(shown.IsEmpty() ? Vec3(0) : shown.Center()));
    return point.z > 0 ? std::optional(Vec2(point)) : std::nullopt;
}

}  // namespace

std::vector<Target> FindTargets() {
    std::vector<Target> targets;
    for (const auto& [object, area, point] : Pointers::Targets())
        targets.push_back({object, point, area.Size(), true});
    Scenes::Visit(Inactive::Skip, [&](SceneObject& object) {
        for (const Ref<ColliderBase>& collider : object.GetAll<ColliderBase>()) {
            // The return leaves only the lambda, so the visit goes on. An object with several
            // colliders is listed once, by the first that can be reached.
            if (const std::optional<Target> target = Reach(*collider)) return targets.push_back(*target);
        }
    });
    return targets;
}

Vec2 PointToTouch(const std::string& target) {
    if (const std::optional<Vec2> pixel = ParsePixel(target)) return *pixel;
    const std::vector<SceneObject*> namesakes = ActiveObjectsNamed(target);
    if (const std::optional<Vec2> point = TouchablePoint(namesakes)) return *point;

    // Some things measure the distance to a touch themselves, and have neither collider nor graphic to hit.
    SceneObject& object = *namesakes.front();
    const std::optional<Vec2> middle = MiddleOf(object);
    const bool onScreen = middle && WholeScreen().Contains(*middle);
    const Ref<SceneObject> cover = onScreen ? Pointers::TopmostAt(*middle) : nullptr;
    // The interface on top may be the object itself or something that holds it; anything else
    // there would take the touch instead.
    if (onScreen && (!cover || object.IsWithin(*cover))) return *middle;
    throw CommandError(fmt::format("no touch reaches {}: it is {}", target,
                                   cover ? "under " + cover->Path() : "out of view"));
}

Vec2 PointToMoveTo(const std::string& target) {
    if (const std::optional<Vec2> pixel = ParsePixel(target)) return *pixel;
    const std::vector<SceneObject*> namesakes = ActiveObjectsNamed(target);
    if (const std::optional<Vec2> point = TouchablePoint(namesakes)) return *point;
    // Unlike PointToTouch, this accepts a middle that is covered or off the screen, since a drag
    // may lead there.
    if (const std::optional<Vec2> middle = MiddleOf(*namesakes.front())) return *middle;
    throw CommandError(target + " is out of view");
}

// The reverse of ParsePixel: with the same window, (50, 500) becomes (50, 600) and then (50, 200).
Vec2 ToWindowPoint(Vec2 screenPoint) {
    const Vec2 point = screenPoint + Screen::AreaInWindow().Min();
    return {point.x, static_cast<float>(Screen::WindowSize().y) - point.y};
}

}  // namespace mibbo::drive
