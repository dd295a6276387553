#pragma once

// Takes each finger to the interface, right after input and before any update. Points are screen pixels
// from the bottom left.

#include <vector>

#include "engine/ui/pointer_event.h"

namespace mibbo::Pointers {

/// Whether that finger is on the interface, or was as this frame began: a panel that a touch has just
/// closed still shields the world from it. The mouse is finger 0.
bool IsOverInterface(int finger = 0);

/// The objects of the graphics that take touches at a point, the topmost first.
std::vector<Ref<SceneObject>> Raycast(Vec2 point);
Ref<SceneObject> TopmostAt(Vec2 point);

/// While off, handlers hear nothing but the end of what they were doing. The questions above still work.
/// Loading another scene switches it back on.
void SetEnabled(bool on);
bool IsEnabled();

/// How far a finger moves, in pixels, before it drags.
void SetDragThreshold(float pixels);
float DragThreshold();

struct Target {
    Ref<SceneObject> object;
    Rect screenRect;
    Vec2 point{0};  ///< Where a touch reaches it.
};

/// The objects whose handlers a touch would reach now; no locked or covered control.
std::vector<Target> Targets();
/// Where a touch lands on this object or one below it, if anywhere.
std::optional<Vec2> PointOn(SceneObject& object);

}  // namespace mibbo::Pointers
