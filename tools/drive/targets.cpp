#include "drive/targets.h"

#include "drive/command.h"
#include "engine/core/screen.h"

namespace mibbo::drive {

std::vector<Target> FindTargets() {
    return {};
}

Vec2 PointToTouch(const std::string& target) {
    const std::size_t comma = target.find(',');
    const Vec2 point(ParseNumber(target.substr(0, comma), "X"), ParseNumber(target.substr(comma + 1), "Y"));
    return Vec2(point.x, static_cast<float>(Screen::WindowSize().y) - point.y) - Screen::AreaInWindow().Min();
}

Vec2 PointToMoveTo(const std::string& target) {
    return PointToTouch(target);
}

Vec2 ToWindowPoint(Vec2 screenPoint) {
    return screenPoint;
}

}  // namespace mibbo::drive
