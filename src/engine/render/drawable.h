#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace mibbo {

/// A component with something to show. While enabled, it is asked once for each view that is drawn,
/// and never when nothing is. One that overrides `OnEnable` or `OnDisable` must call these too.
class Drawable : public Component {
public:
    /// Those that are enabled, in the order in which they became so.
    static std::span<Drawable* const> All();

    /// By default, for the cameras whose culling mask has this object's layer.
    virtual bool ShowsIn(const View& view) const;
    /// Calls `list.Begin` and adds what it shows. Must not enable or disable any drawable.
    virtual void Submit(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mibbo
