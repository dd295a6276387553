#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace mibbo {

/// The graphics that take touches, as they stand now. For the toolkit's own use; do not keep one.
class HitTest final {
public:
    HitTest();

    /// The topmost first.
    std::vector<SceneObject*> AllAt(Vec2 point) const;
    SceneObject* TopmostAt(Vec2 point) const;
    const std::vector<Graphic*>& Graphics() const { return graphics; }

private:
    void Collect(const SceneObject& object, const SceneObject& top);

    std::vector<Graphic*> graphics;
};

}  // namespace mibbo
