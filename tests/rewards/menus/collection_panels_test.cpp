/*
 * Opens the prize shelf and the inventory through their buttons and checks that both reflect the
 * collected prizes, keep at most one preview and name the rooms in the same order. The open
 * helpers tap their way in and return the panel, after which the tests read the scene by object
 * name or call the panel directly. Collected prizes live in the shared DataManager, so what a test
 * collects before an opening decides what the panel shows. Loading and animation take time, and
 * for that reason the state is read after a wait.
 */
#include "engine/animation/animator.h"
#include "engine/ui/controls/scroll_view.h"
#include "rewards/menus/menu_fixture.h"
#include "rewards/overlay/inventory_ui.h"
#include "rewards/overlay/overlay_ui_container.h"
#include "rewards/shelf/prize_ui_panel.h"

namespace mibbo::rewards {
namespace {

// Both prizes belong to one room, so replacing one preview with the other involves no change of
// category.
constexpr char kRobot[] = "prize_livingroom_robot";
constexpr char kRocket[] = "prize_livingroom_rocket";

}  // namespace

class CollectionPanelsTest : public MenuTest {
protected:
    // The second button is reached through the panel that the first one opens, so each tap has to
    // wait for its slide before the next.
    PrizeUIPanel& OpenShelf() {
        TapAndWait("btn_tablet");
        TapAndWait("btn_prize");
        return *PrizeUIPanel::Instance();
    }

    InventoryUI& OpenInventory() {
        TapAndWait("btn_bag");
        TapAndWait("btn_inventory");
        return *OverlayUIContainer::Instance()->inventoryUI;
    }

    /// The quick buttons that stand out.
    static std::vector<std::string> ChosenTabs() {
        // A tab counts as chosen by its animator state, which needs frames to change, so callers
        // let time run between a jump and this call.
        std::vector<std::string> names;
        for (const SceneObject* tab : Scenes::Find("categories")->Children()) {
            if (tab->Get<Animator>()->CurrentState().name == "chosen") names.push_back(tab->Name());
        }
        return names;
    }

    static std::vector<std::string> Previewed(const Component& panel) {
        // Half a second lets a late arrival land on the stand, so a preview that was replaced or
        // hidden too early to be seen would still turn up in the list.
        RunFor(0.5);
        std::vector<std::string> names;
        for (const SceneObject* prize : panel.Object().FindDescendant("stand")->Children())
            names.push_back(prize->Name());
        return names;
    }

    // Follows each show at once with a call that overtakes it: another show, a hide, or a switch
    // off and on. No frame runs in between, so the first request is still fresh when the next one
    // comes. The callbacks let the two panels share these steps although their methods have
    // different names.
    static void ExpectOnlyTheLatestPreview(const Component& panel,
                                           const std::function<void(std::string)>& show,
                                           const std::function<void()>& hide) {
        show(kRobot);
        show(kRocket);
        // The object's name may go on after the prize key, hence the prefix match; the single
        // matcher also demands exactly one object on the stand.
        EXPECT_THAT(Previewed(panel), testing::ElementsAre(testing::StartsWith(kRocket)));

        show("prize_kitchen_cake");
        hide();
        EXPECT_THAT(Previewed(panel), testing::IsEmpty());
        EXPECT_FALSE(Shows("prize_preview"));

        show("prize_kitchen_donut");
        // Deactivating must itself cancel the preview, since the panel is active again before the
        // next frame.
        panel.Object().SetActive(false);
        panel.Object().SetActive(true);
        EXPECT_THAT(Previewed(panel), testing::IsEmpty());
        EXPECT_FALSE(Shows("prize_preview"));
    }
};

TEST_F(CollectionPanelsTest, EveryPrizeHasItsPlaceAndPicturesInBoth) {
    const auto data = shell::DataManager::Instance();
    auto prizes = data->GetListSurpriseEgg();
    // The list was copied by auto, so adding the login gifts here leaves the manager's own list
    // alone.
    std::ranges::copy(data->GetListLoginReward(), std::back_inserter(prizes));
    // With an empty list the loops below would pass without checking a single prize.
    ASSERT_FALSE(prizes.empty());
    // Collected before the shelf opens, because that is when it takes up newly won prizes.
    for (const auto& prize : prizes) data->CollectGambleItem(prize.id, prize.nameKey);

    const PrizeUIPanel& shelf = OpenShelf();
    InventoryUI& inventory = *OverlayUIContainer::Instance()->inventoryUI;
    // The inventory is never opened in this test, so it has to be refreshed by hand.
    inventory.UpdateInventoryUI();
    for (const auto& prize : prizes) {
        SCOPED_TRACE(prize.nameKey);
        const auto toy = shelf.Object().FindDescendant(prize.nameKey + "/toy");
        // The test for null comes first, so a missing toy is a reported failure and not a crash.
        EXPECT_TRUE(toy && toy->Get<Image>()->picture->Name() == prize.nameKey);
        const auto lit = inventory.Object().FindDescendant(prize.nameKey + "/lit");
        EXPECT_TRUE(lit && lit->Get<Image>()->IsEnabled());
    }
}

TEST_F(CollectionPanelsTest, TheShelfShowsOnlyTheLatestPreview) {
    PrizeUIPanel& shelf = OpenShelf();
    ExpectOnlyTheLatestPreview(
        shelf, [&](std::string key) { shelf.ShowPreview(key); }, [&] { shelf.HidePreview(); });
}

TEST_F(CollectionPanelsTest, TheInventoryShowsOnlyTheLatestPreview) {
    InventoryUI& inventory = OpenInventory();
    ExpectOnlyTheLatestPreview(
        inventory, [&](std::string key) { inventory.ShowPreviewUI(key); },
        [&] { inventory.HidePreviewUI(); });
}

TEST_F(CollectionPanelsTest, APrizeWonWhileTheShelfIsPooledUnlocksAtTheNextOpening) {
    OpenShelf();
    // The same handle is read again after the reopening, which works because closing the pooled
    // shelf keeps its objects.
    const auto button = Scenes::Find("prize_livingroom_robot/toy")->Get<Button>();
    EXPECT_FALSE(button->interactable);
    TapAndWait("btn_close");
    shell::DataManager::Instance()->CollectGambleItem(1, kRobot);
    OpenShelf();
    EXPECT_TRUE(button->interactable);
}

TEST_F(CollectionPanelsTest, TheShelfJumpsToACategoryAndTakesItsColourAndMarksItsTab) {
    using testing::ElementsAre;
    OpenShelf();
    const auto scroll = Scenes::Find("shelves")->Get<ScrollView>();
    const auto wall = Scenes::Find("wall")->Get<Image>();
    const Color livingRoom = wall->color;
    EXPECT_THAT(ChosenTabs(), ElementsAre("jump_livingroom"));

    TapAndWait("jump_kitchen");
    EXPECT_THAT(ChosenTabs(), ElementsAre("jump_kitchen"));
    // ScreenRect() is in pixels and the padding in panel units, so the scale converts them: a
    // padding of 40 at a scale of 1.5 would be 60 pixels.
    const float pixelsPerUnit = scroll->Object().WorldScale().x;
    EXPECT_NEAR(Scenes::Find("prize_kitchen_ketchup")->Get<UiRect>()->ScreenRect().Min().x,
                PrizeUIPanel::EdgePadding() * pixelsPerUnit, 1);
    const Color kitchen = wall->color;
    // Kept so that the loop below can return to the kitchen by scrolling, without its tab.
    const float kitchenAt = scroll->NormalizedPosition().x;
    EXPECT_NE(kitchen, livingRoom);

    TapAndWait("jump_costume");
    // This jump comes to rest at the right end of the scroll range, where the normalized position
    // is 1.
    EXPECT_NEAR(scroll->NormalizedPosition().x, 1, 1e-4);
    EXPECT_NE(wall->color, kitchen);

    const struct {
        float position;
        Color color;
        const char* tab;
    } scrolls[] = {{0, livingRoom, "jump_livingroom"}, {kitchenAt, kitchen, "jump_kitchen"}};
    // Moving the scroll directly shows that colour and tab follow the position and not the tap.
    // The kitchen must stay last, because the reopening below expects the shelf to have been left
    // there.
    for (const auto& [position, color, tab] : scrolls) {
        scroll->SetHorizontalPosition(position);
        RunFor(0.3);
        EXPECT_EQ(wall->color, color);
        EXPECT_THAT(ChosenTabs(), ElementsAre(tab));
    }

    // Opened again, it marks where it was left.
    TapAndWait("btn_close");
    OpenShelf();
    EXPECT_THAT(ChosenTabs(), ElementsAre("jump_kitchen"));
}

TEST_F(CollectionPanelsTest, TheShelfAndTheBagNameTheRoomsInOneOrder) {
    // Compares the rows by picture name and copies the names into strings, so the shelf's list
    // remains valid after the shelf is closed.
    const auto badges = [](const char* row) {
        std::vector<std::string> names;
        for (const SceneObject* tab : Scenes::Find(row)->Children())
            names.emplace_back(tab->Get<Image>()->picture->Name());
        return names;
    };
    OpenShelf();
    const auto shelf = badges("categories");
    TapAndWait("btn_close");
    OpenInventory();
    EXPECT_EQ(shelf, badges("tabs"));
}

TEST(InventoryCategories, TheFirstTokenInTheListWins) {
    // The key holds both kitchen and livingroom, and livingroom wins although it stands later in
    // the key: the order of the category list decides. A key with no listed token, such as the
    // yard one, gives an empty string.
    EXPECT_EQ(InventoryUI::GetCategoryToken("prize_kitchen_livingroom_mat"), "livingroom");
    EXPECT_EQ(InventoryUI::GetCategoryToken("prize_yard_kite"), "");
}

}  // namespace mibbo::rewards
