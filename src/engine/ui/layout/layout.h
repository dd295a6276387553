#pragma once

// Layout runs once a frame, after all updates. It keeps no record of what changed: it works everything out
// again, which for an interface's few groups is cheaper than keeping one. Switch a layout component off to
// leave its objects where they are.

#include "engine/ui/ui_rect.h"

namespace mibbo {

namespace UiLayout {

/// Fits canvases, runs layouts and places rectangles now, for code that needs this frame's sizes.
void Refresh();

}  // namespace UiLayout

/// A component that sizes or places rectangles.
class LayoutRule : public UiComponent {
public:
    /// Called on deeper objects first: take a size from what is inside.
    virtual void FitToContent() {}
    /// Called on outer objects first: take a size from the parent, or place the children.
    virtual void Arrange() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mibbo
