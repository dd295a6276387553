/*
 * Sizes a grid's cells, and then the grid's own width, to suit the parent's height. Each step
 * needs the one before: the spacing, the number of rows, the cell size, the columns and last the
 * width.
 */
#include "framework/screen/grid_layout_group_width_scaler.h"

#include "engine/core/screen.h"

namespace mibbo::framework {

void GridLayoutGroupWidthScaler::Describe(Fields<GridLayoutGroupWidthScaler>& fields) {
    fields("maxCellSize", &GridLayoutGroupWidthScaler::maxCellSize);
    fields("minCellSize", &GridLayoutGroupWidthScaler::minCellSize);
    fields("checkOnlyActive", &GridLayoutGroupWidthScaler::checkOnlyActive);
    fields("maxSpace", &GridLayoutGroupWidthScaler::maxSpace);
    fields("minSpace", &GridLayoutGroupWidthScaler::minSpace);
}

float GridLayoutGroupWidthScaler::Spacing() const {
    // A quotient of whole numbers drops its fraction: 1920 by 1080 counts as 1, which gives a
    // factor of 0.5625.
    const int wholeRatio = Screen::Width() / Screen::Height();
    return Lerp(minSpace, maxSpace, static_cast<float>(wholeRatio) / (16.f / 9));
}

int GridLayoutGroupWidthScaler::RowCount(const GridLayout& grid, float height) const {
    if (grid.rows > 0) return grid.rows;
    if (grid.columns > 0) {
        Log::Warning("GridLayoutGroupWidthScaler는 세로를 지원하지 않습니다.");
        return 1;
    }
    // Rows have one gap fewer than cells, hence the extra spacing: height 350, spacing 10 and
    // cells of 100 give 360 / 110, so 3 rows. At least 1 is returned because the caller divides by
    // it.
    return std::max(1, static_cast<int>((height + grid.spacing.y) / (grid.spacing.y + minCellSize.y)));
}

void GridLayoutGroupWidthScaler::OnResolutionChanged() {
    GridLayout& grid = *Object().Get<GridLayout>();
    const Ref<SceneObject> parent = Object().Parent();
    const float space = Spacing();
    grid.spacing = Vec2{space};

    const float height = parent->Get<UiRect>()->Size().y - grid.padding.Total().y;
    const auto rows = static_cast<float>(RowCount(grid, height));
    // In that example 360 / 3 - 10 is 110, which a maximum of 100 cuts to 100.
    const float cellHeight = glm::clamp((height + space) / rows - space, minCellSize.y, maxCellSize.y);
    grid.cellSize = {minCellSize.x / minCellSize.y * cellHeight, cellHeight};

    const auto cells = std::ranges::count_if(Object().Children(), [&](const SceneObject* cell) {
        return !checkOnlyActive || cell->IsActiveSelf();
    });
    // A part-filled column counts whole: 7 cells in 3 rows take 3 columns.
    const float columns = std::ceil(static_cast<float>(cells) / rows);
    UiRect& rect = grid.GetRect();
    rect.SetSizeDelta(
        {columns * (grid.cellSize.x + space) - space + grid.padding.Total().x, rect.SizeDelta().y});
}

MIBBO_REGISTER(GridLayoutGroupWidthScaler);

}  // namespace mibbo::framework
