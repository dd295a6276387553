/*
 * Drags and reloads a horizontal recycling list and checks which cells end up on the screen, and
 * where. The fixture puts a ScrollView and a RecyclingList on one row 300 wide, and the list asks
 * Numbers for the count, the widths and the filled cells. Each filled cell is named after its
 * index, so Shown can read back from the scene what the list did. A Step follows each ReloadData
 * before the tests look at the cells.
 */
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/interface_test.h"

namespace mibbo {
namespace {

/// Ten cells of 100 and 150 by turns, each of which remembers what it was last filled for.
class Numbers final : public IRecyclingListSource {
public:
    int GetNumberOfCells(const RecyclingList&) const override { return count; }
    float GetCellViewSize(const RecyclingList&, int index) const override { return index % 2 ? 150 : 100; }
    UiRect& GetCellView(RecyclingList& list, int index) override {
        UiRect& cell = list.GetCellView(*cellTemplate);
        cell.SetSize({GetCellViewSize(list, index), 50});
        // Shown turns this name back into a number with stoi, so it must stay a bare index. A
        // reused cell that was not filled again would give itself away by its old one.
        cell.Object().SetName(std::to_string(index));
        ++filled;
        return cell;
    }

    int count = 10;
    // Counts fills, not cells: a cell reused for another index adds to it again.
    int filled = 0;
    std::shared_ptr<Template> cellTemplate = [] {
        auto made = std::make_shared<Template>();
        made->data = Json::Parse(R"({"name": "cell", "components": [{"type": "UiRect"}]})");
        return made;
    }();
};

class RecyclingListTest : public InterfaceTest {
protected:
    RecyclingListTest() {
        SceneObject& row = Box({0, 0, 300, 50});
        view = row.Add<ScrollView>([](ScrollView& made) {
            made.vertical = false;
            made.ends = ScrollEnds::Clamped;
        });
        view->content = RectOf(SceneObject::Create("content", &row).Add<UiRect>().Object());
        list = row.Add<RecyclingList>([](RecyclingList& made) { made.spacing = 10; });
        list->scroller = view;
        list->SetSource(&source);
    }

    /// The indices shown, from the left, and where each cell's left edge is on the screen.
    std::vector<std::pair<int, float>> Shown() const {
        std::vector<std::pair<int, float>> shown;
        for (SceneObject* cell : view->content->Object().Children()) {
            // Inactive children are not on show, though Made counts them too.
            if (cell->IsActiveSelf())
                shown.emplace_back(std::stoi(cell->Name()), cell->Get<UiRect>()->ScreenRect().x);
        }
        // Reuse can leave the children out of index order, and the tests compare from the left.
        std::ranges::sort(shown);
        return shown;
    }

    int Made() const { return view->content->Object().ChildCount(); }

    Numbers source;
    Ref<ScrollView> view;
    Ref<RecyclingList> list;
};

TEST_F(RecyclingListTest, ShowsOnlyTheCellsInSightEachWhereTheWidthsBeforeItEnd) {
    list->ReloadData(0);
    Step();
    // 100, 10, 150, 10, 100: the third cell begins at 270 and runs past the view's end at 300.
    EXPECT_THAT(Shown(), testing::ElementsAre(std::pair{0, 0.f}, std::pair{1, 110.f}, std::pair{2, 270.f}));
    // Ten widths and the nine gaps between them make 1340, though only three cells are on show.
    EXPECT_EQ(view->content->Size().x, 5 * 100 + 5 * 150 + 9 * 10);
}

TEST_F(RecyclingListTest, ScrollingHandsBackWhatLeavesAndReusesItForWhatComesIn) {
    list->ReloadData(0);
    Step();
    Down({290, 25});
    for (float x = 270; x >= 10; x -= 20) Move({x, 25});
    Up({10, 25});
    Step();
    const std::vector<std::pair<int, float>> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(shown.front().first, 0);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i].first, shown[i - 1].first + 1);
    // A view of 300 can touch four cells at once: scrolled to 99 it reaches 399, so it still
    // touches cell 0, which ends at 100, and already cell 3, which begins at 380.
    EXPECT_LE(Made(), 4) << "cells are reused, not made for each index";
    for (const auto& [index, left] : shown)
        EXPECT_EQ(list->CellAt(index)->Object().Name(), std::to_string(index));
}

TEST_F(RecyclingListTest, ReloadingAsksAgainForEveryCellAndScrollsWhereItIsTold) {
    list->ReloadData(1);
    Step();
    // At the right end the last cell's right edge meets the view's.
    ASSERT_FALSE(Shown().empty());
    // The content is 1340 wide, so at the right end it is shifted by 1040. The last cell begins at
    // 1340 - 150 = 1190 and lands at 150.
    EXPECT_EQ(Shown().back(), (std::pair{9, 150.f}));
    source.count = 2;
    const int filledBefore = source.filled;
    list->ReloadData(0);
    Step();
    EXPECT_THAT(Shown(), testing::ElementsAre(std::pair{0, 0.f}, std::pair{1, 110.f}));
    EXPECT_EQ(source.filled - filledBefore, 2);
    source.count = 0;
    list->ReloadData(0);
    Step();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RecyclingListTest, TurnedOffItIgnoresTheFingerAndStopsAGlide) {
    list->ReloadData(0);
    Step();
    Down({290, 25});
    for (float x = 270; x >= 150; x -= 40) Move({x, 25});
    Up({150, 25});
    // Without a glide under way here, the check after SetScrollEnabled would prove nothing.
    ASSERT_TRUE(list->IsScrolling());
    list->SetScrollEnabled(false);
    EXPECT_FALSE(list->IsScrolling());
    const auto before = Shown();
    Down({290, 25});
    Move({100, 25});
    Up({100, 25});
    Step(10);
    EXPECT_EQ(Shown(), before);
}

}  // namespace
}  // namespace mibbo
