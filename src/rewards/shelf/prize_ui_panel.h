#pragma once

#include <optional>

#include "shell/hud/ui_panel.h"

namespace mibbo {
class Animator;
class ContentFitter;
class Graphic;
class GridLayout;
class ScrollView;
class UiRect;
}  // namespace mibbo

namespace mibbo::rewards {

/// The shelf of every prize, in a sideways grid, with a window that shows a collected one close up.
class PrizeUIPanel final : public shell::UIPanel {
public:
    static void Describe(Fields<PrizeUIPanel>& fields);
    /// The one made last.
    static Ref<PrizeUIPanel> Instance();
    /// Left free at each end of the grid, and before a category that is jumped to.
    static float EdgePadding();

    /// Only the latest request shows, and none once the window has closed.
    void ShowPreview(std::string nameKey);
    void HidePreview();

    /// Glides until `targetRect` starts `padding` from the left. With a negative `colorIndex` the colour
    /// follows the position on the way.
    void ScrollToLeft(Ref<UiRect> targetRect, int colorIndex, float padding);
    /// Also marks the category's tab.
    void SetColorByIndex(int index);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine FreezeLayout();
    Routine LoadPreview(std::string nameKey);
    void ClearPreviewItem();

    Routine ScrollToLeftRoutine(Ref<UiRect> targetRect, int colorIndex, float padding);
    void OnScrollValueChanged(Vec2 position);
    void UpdateColorBasedOnScrollPosition();
    void MarkTab(int index);
    float ScrollableWidth() const;
    /// Nothing for a rectangle that is gone, or is not in the grid.
    std::optional<float> GetLeftOffsetInContent(const Ref<UiRect>& targetRect) const;

    Ref<ScrollView> m_scrollRect;
    Ref<GridLayout> m_grid;
    Ref<ContentFitter> m_contentSizeFilter;
    Ref<SceneObject> m_previewPanel;
    Ref<SceneObject> m_previewItemPos;
    float m_scrollDuration = 0.3f;
    Ref<Graphic> m_colorTarget;
    /// One for each category, as are the rectangles where they start.
    std::vector<Color> m_colorPresets;
    std::vector<Ref<UiRect>> m_positionObjects;
    float m_categorySwitchPadding = 5;
    /// In the order of the colours. That of the category in view plays "chosen", the others "plain".
    std::vector<Ref<Animator>> m_categoryTabs;

    Quat m_previewItemRotationOriginal = kNoRotation;
    RoutineHandle previewRoutine;
    RoutineHandle m_scrollRoutine;
    bool m_isScrollingByButton = false;
    int m_markedTab = -1;
};

}  // namespace mibbo::rewards
