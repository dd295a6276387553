#pragma once

// Lines drawn as content writes them: a list of points `[x, y]` and arcs `{arc: [cx, cy, r, from, to]}` (or
// `[cx, cy, rx, ry, from, to]` for an oval), in degrees anticlockwise from the right, each arc going on from
// where the line has come. Arcs are broken into short straight runs.

#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace mibbo::Polyline {

/// The corners of a line as written. Throws DataError, naming the place, for anything else.
std::vector<Vec2> FromJson(const Json& line);
float Length(const std::vector<Vec2>& corners);
/// Points along the corners no more than `spacing` apart and evenly so, the first and the last on its ends.
std::vector<Vec2> Spaced(const std::vector<Vec2>& corners, float spacing);
/// The heading, in degrees anticlockwise from the right, of the line at point `at` of `points`.
float HeadingAt(const std::vector<Vec2>& points, std::size_t at);
/// The outline of a band `width` wide about the line: out along its left side and back along its right.
std::vector<Vec2> Band(const std::vector<Vec2>& points, float width);

}  // namespace mibbo::Polyline
