/*
 * Builds small interfaces on one canvas, changes the window or drags a finger over them, and
 * measures where things end up. LayoutTest supplies the canvas, panels and a three-page scroller;
 * layout follows in later frames, so tests step after a change and before measuring. Expected
 * sizes rest on a window of 1280 by 720 unless a test resizes it.
 */
#include "engine/core/screen.h"
#include "engine/ui/image.h"
#include "framework/objects/tool_util.h"
#include "framework/paging/inner_scroll_view.h"
#include "framework/paging/scroll_page_handler.h"
#include "framework/screen/grid_layout_group_width_scaler.h"
#include "framework/screen/orientation.h"
#include "framework/screen/rt_fitter.h"
#include "support/app_test.h"

namespace mibbo::framework {
namespace {

class LayoutTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        canvas = SceneObject::Create("Canvas").Add<Canvas>();
        Step();
    }

    // Without a size the panel fills its parent; with one it keeps that size when the window
    // changes.
    static UiRect& Panel(SceneObject& parent, std::optional<Vec2> size = {}) {
        UiRect& rect = SceneObject::Create("panel", &parent).Add<UiRect>();
        size ? rect.SetSize(*size) : rect.FillParent();
        return rect;
    }

    static void Resize(int width, int height) {
        Screen::SetWindowSize({width, height});
        Step(2);
    }

    ScrollPageHandler& ThreePages(bool horizontal) {
        SceneObject& view = Panel(canvas->Object()).Object();
        auto& scroll = view.Add<ScrollView>();
        scroll.content = Panel(view);
        auto& pager = view.Add<ScrollPageHandler>([&](ScrollPageHandler& made) {
            made.m_scrollRect = scroll;
            made.m_contentRoot = scroll.content;
            made.m_horizontal = horizontal;
            made.m_fullSize = made.m_draggalbe = true;
            for (int i = 0; i < 3; ++i) {
                // Pages are made under the view, not under the scroll content, and reach the
                // handler through m_pages. Their order there gives the index that PageOnScreen
                // returns.
                auto& page = Panel(view).Object().Add<UIPageContent>();
                page.Object().Add<Image>();
                page.m_raycastObjects = {page.Object()};
                made.m_pages.emplace_back(page);
            }
        });
        Step(2);
        return pager;
    }

    // Gives a turn half a second to settle, then returns the page whose centre lies within 2
    // pixels of the window's. The answer is -1 when none does, so a page stuck between two places
    // fails the test.
    static int PageOnScreen(const ScrollPageHandler& pager) {
        RunFor(0.5);
        for (int i = 0; i < 3; ++i) {
            const Vec2 middle = pager.m_pages[i]->GetRect().ScreenRect().Center();
            if (glm::distance(middle, Vec2(Screen::Size()) / 2.f) < 2) return i;
        }
        return -1;
    }

    Ref<Canvas> canvas;
};

TEST_F(LayoutTest, ASwipeTurnsOnePageAndAShortOneSnapsBack) {
    ScrollPageHandler& pager = ThreePages(true);
    std::vector<int> arrivals;
    pager.callbackSwipeComplete = [&](int page) { arrivals.push_back(page); };
    // Each drag starts from the page the last one left. 49 pixels snap back and 50 turn; 400 still
    // turn one page only, from 1 to 2; dragging right goes back to 1.
    for (const auto& [distance, page] : {std::pair{-49.f, 0}, {-50.f, 1}, {-400.f, 2}, {200.f, 1}}) {
        hand.Drag({{600, 300}, {600 + distance, 300}}, 0.2);
        EXPECT_EQ(PageOnScreen(pager), page) << distance;
    }
    // The leading 0 comes from the drag that snapped back, so the callback reports a return to the
    // same page as well.
    EXPECT_EQ(arrivals, (std::vector{0, 1, 2, 1}));

    Resize(1024, 768);
    EXPECT_EQ(PageOnScreen(pager), 1);
}

TEST_F(LayoutTest, AColumnShowsThePageThatWasAskedFor) {
    ScrollPageHandler& pager = ThreePages(false);
    EXPECT_EQ(PageOnScreen(pager), 0);
    // The request arrives while the object is inactive and must be kept until it is active again.
    pager.Object().SetActive(false);
    pager.OnSwipePage(2);
    pager.Object().SetActive(true);
    EXPECT_EQ(PageOnScreen(pager), 2);
    EXPECT_THROW(pager.OnSwipePage(3), std::out_of_range);
}

TEST_F(LayoutTest, AnInnerViewHandsOnDragsAcrossItsDirection) {
    ScrollPageHandler& pager = ThreePages(true);
    SceneObject& list = Panel(pager.m_pages[0]->Object()).Object();
    list.Add<Image>();
    auto& inner = list.Add<InnerScrollView>();
    inner.horizontal = false;
    // Far taller than the window, so there is something to scroll.
    inner.content = Panel(list, Vec2{1000, 3000});
    Step();
    // The drag across comes last because its 200 pixels to the left are enough to turn the page
    // and carry the list away from the hand. The first drag goes 5 sideways and 200 along the
    // list, so the list keeps it.
    for (const bool across : {false, true}) {
        hand.Down({600, 300});
        hand.Move(across ? Vec2{400, 310} : Vec2{605, 500}, 0.2);
        EXPECT_EQ(inner.IsDragging(), !across);
        EXPECT_EQ(pager.m_scrollRect->IsDragging(), across);
        hand.Up();
        RunFor(0.5);
    }
}

TEST_F(LayoutTest, ShapesFollowTheWindow) {
    UiRect& clamped = Panel(canvas->Object());
    clamped.Object().Add<AspectRatioClamper>();
    UiRect& inset = Panel(canvas->Object());
    inset.Object().Add<InteractiveCore::UISafeArea>();
    UiRect& covering = Panel(canvas->Object(), Vec2{1920, 1080});
    covering.Object().Add<RTFitter>();
    // With canvas units equal to pixels, sizes can be compared with the window directly.
    canvas->scaling = CanvasScaling::Pixels;

    struct Case {
        IVec2 window;
        float ratio;
        float scale;
    };
    // The first ratio, about 2.22, is kept; 2.37 is cut to 21:9 and 1 is raised to 4:3. The scale
    // is the larger of width / 1920 and height / 1080, so that the panel covers the window: for
    // 1024 by 1024 that is 0.948 and not 0.533.
    for (const Case& shape :
         {Case{{2400, 1080}, 2400.f / 1080, 1.25f}, Case{{2560, 1080}, 21.f / 9, 2560.f / 1920},
          Case{{1024, 1024}, 4.f / 3, 1024.f / 1080}}) {
        Resize(shape.window.x, shape.window.y);
        EXPECT_NEAR(clamped.Size().x / clamped.Size().y, shape.ratio, 1e-3f);
        EXPECT_NEAR(covering.Object().LocalScale().x, shape.scale, 1e-3f);
        // Each side gives up 50 units, 100 in all.
        EXPECT_EQ(inset.Size(), Vec2(shape.window - IVec2{100, 0}));
    }
}

TEST_F(LayoutTest, TheSideMarginsClearANotchOnEitherSide) {
    auto& inset = Panel(canvas->Object()).Object().Add<InteractiveCore::UISafeArea>();
    // 2 pixels on each side come to 3 units, less than the least margin of 50.
    EXPECT_FLOAT_EQ(inset.MarginFor({2, 0, 1276, 720}), 50);
    // A pixel is 1.5 units of this canvas.
    EXPECT_NEAR(inset.MarginFor({80, 0, 1120, 720}), 120, 0.01f);
    // The wider gap decides for both sides: 80 pixels on one side give 120 units, just as 80 on
    // both do, so the gaps are not added up.
    EXPECT_NEAR(inset.MarginFor({80, 0, 1200, 720}), 120, 0.01f);
    EXPECT_NEAR(inset.MarginFor({0, 0, 1200, 720}), 120, 0.01f);
}

TEST_F(LayoutTest, TheCameraAndTheMatchFollowTheCanvas) {
    canvas->Object().Add<AspectRatioMatchSize>();
    SceneObject& eye = SceneObject::Create("eye");
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    eye.Add<CameraCanvasSync>().clampRatioMode = true;
    Step();
    EXPECT_EQ(canvas->match, 0.5f);
    EXPECT_NEAR(camera.orthographicSize, 5.4f, 1e-3f);
    // A ratio of about 4.67, far beyond 16:9, moves the match from the middle to 1 and widens the
    // camera's view by half.
    Resize(2800, 600);
    EXPECT_EQ(canvas->match, 1);
    EXPECT_NEAR(camera.orthographicSize, 5.4f * 1.5f, 1e-2f);
}

TEST_F(LayoutTest, AStripIsAsWideAsItsActiveCells) {
    SceneObject& strip = Panel(Panel(canvas->Object(), Vec2{800, 325}).Object(), Vec2{0}).Object();
    auto& grid = strip.Add<GridLayout>();
    grid.rows = 2;
    // Seven of ten cells are active. In two rows they need four columns, where all ten would need
    // five.
    for (int cell = 0; cell < 10; ++cell) Panel(strip).Object().SetActive(cell < 7);
    // The limits are set in the callback because the scaler has done its work by the time Add
    // returns; no frame is run before the checks.
    strip.Add<GridLayoutGroupWidthScaler>([](auto& scaler) {
        scaler.minCellSize = {100, 50};
        scaler.maxCellSize = {400, 200};
        scaler.minSpace = 16;
        scaler.maxSpace = 32;
        scaler.checkOnlyActive = true;
    });
    // Two cells of 150 and a gap of 25 fill the height of 325. Cells keep the 2:1 shape of their
    // limits, so they are 300 wide and the strip is 1275.
    EXPECT_NEAR(grid.cellSize.y, 150, 1e-3f);
    EXPECT_NEAR(grid.GetRect().Size().x, 4 * 300 + 3 * 25, 1e-2f);
}

TEST_F(LayoutTest, ANewPivotLeavesAZoomedRectangleWhereItIsUntilItIsStretched) {
    UiRect& rect = Panel(canvas->Object(), Vec2{200, 100});
    // A rectangle scales around its pivot, so the correction for a new pivot has to count the
    // scale. Unscaled, a correction that ignored it would pass unnoticed.
    rect.Object().SetLocalScale(Vec3{2});
    const Vec2 before = rect.ScreenRect().Min();
    UIUtil::SetPivot(rect, {0, 0});
    Step();
    EXPECT_LT(glm::distance(rect.ScreenRect().Min(), before), 0.01f);

    ToolUtil::SetLocalAndPivotToFullScreen(rect);
    Step();
    EXPECT_LT(glm::distance(rect.ScreenRect().Max(), Vec2(Screen::Size())), 0.01f);
}

TEST_F(LayoutTest, TheScreenTurnsAndThenCallsBack) {
    bool done = false;
    StartTask(Utils::ChangeOrientationAsync(DesiredOrientation::Portrait, [&] { done = true; }));
    // Nothing may be reported after 0.2 s, but the callback must have come by 0.4 s.
    RunFor(0.2);
    EXPECT_FALSE(done);
    RunFor(0.2);
    EXPECT_TRUE(done);
    EXPECT_LT(Screen::Aspect(), 1);
}

}  // namespace
}  // namespace mibbo::framework
