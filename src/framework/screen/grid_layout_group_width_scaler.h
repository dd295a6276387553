#pragma once

#include "engine/ui/layout/layout_groups.h"
#include "framework/screen/responsive_ui.h"

namespace mibbo::framework {

/// Makes its object's grid a strip whose cells fill the parent's height, and as wide as they need.
class GridLayoutGroupWidthScaler final : public ResponsiveUIBehaviour {
public:
    static void Describe(Fields<GridLayoutGroupWidthScaler>& fields);

    void OnResolutionChanged() override;

    Vec2 maxCellSize{100};
    /// Also gives the cells their shape.
    Vec2 minCellSize{100};
    bool checkOnlyActive = false;
    float maxSpace = 0;
    float minSpace = 0;

private:
    float Spacing() const;
    int RowCount(const GridLayout& grid, float height) const;
};

}  // namespace mibbo::framework
