#pragma once

#include <functional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "framework/paging/ui_page.h"

namespace mibbo::framework {

/// Turns a scroll view into a row or column of pages, and moves a page for each swipe. The content and the
/// pages must be anchored to fill their parents.
class ScrollPageHandler final : public Component {
public:
    static void Describe(Fields<ScrollPageHandler>& fields);

    /// Lays the pages out, and makes page 0 the current one.
    void InitPage();
    /// Also jumps to page 0.
    void InitPage(std::vector<Ref<UIPageBase>> pages);
    /// The page size in pixels, for the next layout.
    void SetResolution(int width, int height) { m_resolution = {width, height}; }
    /// Lays the pages out in the next frame.
    void ApplyResolutionPage();

    // These throw std::out_of_range when there is no such page.
    /// Jumps there.
    void SetScrollBarValue(int index);
    /// Glides there, unless its object is inactive.
    void OnSwipePage(int index);

    int pageIndex() const { return currentPage; }
    bool isSwipeMode() const { return m_coOnSwipeOneStep.IsRunning(); }

    Ref<Canvas> m_canvas;
    Ref<ScrollView> m_scrollRect;
    std::vector<Ref<UIPageBase>> m_pages;
    Ref<UiRect> m_contentRoot;
    float swipeTime = 0.2f;
    /// In pixels, always across the screen.
    float swipeDistance = 50;
    Curve aniCurve{Ease::OutCubic};
    bool m_horizontal = true;
    bool m_draggalbe = false;
    /// Pages are as large as the screen, instead of `m_resolutionTarget`.
    bool m_fullSize = false;
    IVec2 m_resolutionTarget{0};
    /// Gets the page at the end of each glide.
    std::function<void(int)> callbackSwipeComplete;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void FollowScreen();
    bool IsOverPage(Vec2 screenPoint) const;
    void JudgeSwipe(float endTouchX);
    Routine OnSwipeOneStep(int index);
    /// From 0 at the first page to 1 at the last.
    float ScrollPosition() const;
    void SetScrollPosition(float position);

    IVec2 m_resolution{0};
    std::vector<float> scrollPageValues;
    int currentPage = 0;
    float startTouchX = 0;
    bool touchedPage = false;
    RoutineHandle m_coOnSwipeOneStep;
};

}  // namespace mibbo::framework
