/*
 * Checks where rectangles end up once anchors, canvas scaling, layout groups and fitters have done
 * their work. A test sets up objects, runs a frame with Step, then compares rectangles in screen
 * pixels, counted from the bottom left. Changes to fields are likewise followed by a Step before
 * they are checked.
 */
#include "engine/render/camera.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/text.h"

namespace mibbo {
namespace {

using LayoutTest = InterfaceTest;

// The corner's place is its centre: 30 in from the right and 20 down, so its rectangle starts at
// 400 - 30 - 20 = 350. A window of 1000 x 400 is 2.5 times as wide and 2 times as high as the
// reference; the scale is 2 at first, and 2.5 once a match of 0 follows the width.
TEST_F(LayoutTest, AnchorsFollowTheScreenThroughTheScaler) {
    SceneObject& corner = Place(R"({"name": "corner", "components": [{"type": "UiRect",
        "fields": {"anchor": "top-right", "at": [-30, -20], "size": [40, 20]}}]})");
    // Keeping the local pose lets the anchored place from the JSON count from the canvas's corner.
    corner.SetParent(&canvas->Object(), Keep::LocalPose);
    SceneObject& bar = Box({});
    RectOf(bar).SetAnchor(Anchor::FromJson("fill-bottom"));
    RectOf(bar).SetOffsets({10, 0}, {-10, 30});
    EXPECT_THAT(RectOf(corner).ScreenRect(), IsAbout(Rect{350, 170, 40, 20}));

    Screen::SetWindowSize({1000, 400});
    Step();
    EXPECT_EQ(corner.Position(), Vec3(940, 360, 0));
    EXPECT_THAT(RectOf(bar).ScreenRect(), IsAbout(Rect{20, 0, 960, 60}));

    canvas->scaling = CanvasScaling::Match;
    canvas->match = 0;
    Step();
    EXPECT_THAT(RectOf(bar).ScreenRect(), IsAbout(Rect{25, 0, 950, 75}));
}

// Under the paper, whose corner is at (60, 40), the sticker stays put on screen, so its anchored
// place becomes (100 - 60, 50 - 40). A clone keeps that anchored place instead, and so appears at
// (40, 10) on the canvas.
TEST_F(LayoutTest, MovingTheObjectMovesTheRectangleAndAParentChangeKeepsItsPlace) {
    SceneObject& sticker = Box({0, 0, 20, 20});
    sticker.SetPosition({100, 50, 0});
    Step();
    EXPECT_EQ(RectOf(sticker).AnchoredPosition(), Vec2(100, 50));

    SceneObject& paper = Box({60, 40, 100, 100});
    sticker.SetParent(&paper);
    Step();
    EXPECT_EQ(RectOf(sticker).AnchoredPosition(), Vec2(40, 10));
    EXPECT_EQ(sticker.Clone(&canvas->Object()).Position(), Vec3(40, 10, 0));
}

TEST_F(LayoutTest, ACameraCanvasCoversTheViewWhereverTheCameraStands) {
    SceneObject& eye = SceneObject::Create("eye");
    canvas->camera = eye.Add<Camera>();
    canvas->mode = CanvasMode::Camera;
    UiRect& box = RectOf(Box({300, 20, 50, 60}));
    eye.SetPose({3, 4, 5}, FromEuler({20, 70, 0}));
    Step();
    EXPECT_THAT(box.ScreenRect(), IsAbout(Rect{300, 20, 50, 60}));
    // Local points count from the box's centre, here (325, 50), so a point at x 335 is 10 to its
    // right.
    EXPECT_LT(glm::distance(box.ScreenToLocal({335, 50}).value(), Vec2(10, 0)), 0.1f);
}

// The row needs 5 + 30 + 10 + 40 + 15 = 100, padding and spacing included, and shrinks about its
// centre from x 100 to 150. The last box then starts at 150 + 5 + 30 + 10 = 195.
TEST_F(LayoutTest, ARowSkipsWhatIsOffOrIgnoredAndFitsItsContent) {
    SceneObject& row = Box({100, 100, 200, 50});
    auto& layout = row.Add<RowLayout>();
    layout.spacing = 10;
    layout.padding = {5, 0, 15, 0};
    Box({0, 0, 30, 50}, &row);
    Box({0, 0, 99, 99}, &row).SetActive(false);
    Box({0, 0, 99, 99}, &row).Add<IgnoreLayout>();
    UiRect& last = RectOf(Box({0, 0, 40, 20}, &row));
    row.Add<ContentFitter>().width = true;
    Step();
    EXPECT_THAT(RectOf(row).ScreenRect(), IsAbout(Rect{150, 100, 100, 50}));
    EXPECT_THAT(last.ScreenRect(), IsAbout(Rect{195, 115, 40, 20}));

    // With both components off, losing the first child must not move the last one.
    layout.SetEnabled(false);
    row.Get<ContentFitter>()->SetEnabled(false);
    row.Child(0).DestroyNow();
    Step();
    EXPECT_THAT(last.ScreenRect(), IsAbout(Rect{195, 115, 40, 20}));
}

// Three cells of 30 with two gaps of 5 just fill the width of 100, so the fifth box is second in
// the second row: x 35, y 200 - 20 - 10 - 20 = 150. With two rows filled column by column, it
// heads the third column instead, at x 70.
TEST_F(LayoutTest, AGridTakesItsLinesFromItsCountOrItsRoom) {
    SceneObject& box = Box({0, 0, 100, 200});
    auto& grid = box.Add<GridLayout>();
    grid.cellSize = {30, 20};
    grid.spacing = {5, 10};
    grid.align = Anchor::At({0, 1});
    for (int i = 0; i < 5; ++i) Box({}, &box);
    Step();
    EXPECT_THAT(RectOf(box.Child(4)).ScreenRect(), IsAbout(Rect{35, 150, 30, 20}));

    grid.rows = 2;
    grid.columnsFirst = true;
    Step();
    EXPECT_THAT(RectOf(box.Child(4)).ScreenRect(), IsAbout(Rect{70, 180, 30, 20}));
    EXPECT_EQ(grid.PreferredSize(), Vec2(100, 50));
}

TEST_F(LayoutTest, AColumnGrowsWithATextThatWrapsInItWithinOneFrame) {
    SceneObject& column = Box({0, 0, 120, 10});
    column.Add<ColumnLayout>().stretch = true;
    column.Add<ContentFitter>().height = true;
    auto& text = SceneObject::Create("words", &column).Add<Text>();
    text.Object().Add<ContentFitter>().height = true;
    text.size = 40;
    text.text = "one";
    Step();
    const float oneLine = RectOf(column).Size().y;
    text.text = "one two three";
    // At this false width the words would fit on one line. The column must first narrow the text
    // to 120, then take its wrapped height, all in the one Step below.
    text.GetRect().SetSize({1000, 10});
    Step();
    EXPECT_NEAR(RectOf(column).Size().y, 3 * oneLine, 0.1);
    EXPECT_NEAR(text.ShownRect().height, 3 * oneLine, 0.1) << "it has not shrunk";
}

// For a square in 400 x 200, fitting gives a side of 200 and covering a side of 400, centred, so
// it overhangs by 100 above and below.
TEST_F(LayoutTest, AnAspectFitterFitsOrCoversItsParent) {
    SceneObject& photo = Box({});
    auto& fitter = photo.Add<AspectFitter>();
    fitter.aspect = 1;
    Step();
    EXPECT_THAT(RectOf(photo).ScreenRect(), IsAbout(Rect{100, 0, 200, 200}));
    fitter.mode = AspectMode::CoverParent;
    Step();
    EXPECT_THAT(RectOf(photo).ScreenRect(), IsAbout(Rect{0, -100, 400, 400}));
}

// In a wide window, the upright area is 100 x 200 with bars of 150 on each side, and the panel's
// rectangle counts from that area, not the window. A window already upright is used whole.
TEST_F(LayoutTest, APortraitScreenIsLetterboxedAndItsSafeAreaFillsIt) {
    SceneObject& panel = Box({5, 5, 10, 10});
    panel.Add<SafeArea>();
    Screen::SetOrientation(Screen::Orientation::Portrait);
    Step();
    EXPECT_THAT(Screen::AreaInWindow(), IsAbout(Rect{150, 0, 100, 200}));
    EXPECT_THAT(RectOf(panel).ScreenRect(), IsAbout(Rect{0, 0, 100, 200}));

    Screen::SetWindowSize({300, 500});
    Step();
    EXPECT_THAT(Screen::AreaInWindow(), IsAbout(Rect{0, 0, 300, 500}));
    EXPECT_THAT(RectOf(panel).ScreenRect(), IsAbout(Rect{0, 0, 300, 500}));
}

}  // namespace
}  // namespace mibbo
