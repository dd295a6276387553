/*
 * Tests the fixed buttons of the rooms and the panels that UIRootCanvas opens, reuses and hides.
 * SetUp puts three small panels into the store under the keys the tests ask for and enters a room,
 * since the buttons show only there. A panel comes through a callback, so Open runs time until the
 * answer is in. Hidden panels go back to a pool, and a test may therefore meet the same object
 * twice.
 */
#include "engine/animation/animator.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/hud/ui_root_canvas.h"
#include "shell_fixture.h"

namespace mibbo::shell {
namespace {

class CountingPanel : public UIPanel {
public:
    int hides = 0;

private:
    // Counts the hides that really begin, so a second Hide on a hidden panel can be told from the
    // first.
    void OnHideStart() override { ++hides; }
};

class FilmPanel final : public CountingPanel {
    bool IsVideoPanel() const override { return true; }
};

// The templates name their component as text, so PutPanel can use these classes only if they are
// registered.
MIBBO_REGISTER(CountingPanel);
MIBBO_REGISTER(FilmPanel);

class HudTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The map closes by btn_home and the others by btn_close; the ad test rests on that
        // difference.
        PutPanel("MapUIPanel", "CountingPanel", "btn_home");
        PutPanel("TabletUIPanel", "UIPanel", "btn_close");
        PutPanel("Film", "FilmPanel", "btn_close");
        Enter(kKitchen);
    }

    void PutPanel(const std::string& key, const std::string& type, const std::string& closeButton) {
        const Json button = Assets::Load<Template>("kit/" + closeButton)->data;
        // The doubled braces are fmt's way to write single ones. The kit's button goes in whole as
        // the child, and m_btnClose finds it by its name.
        store->Put({"template", key}, fmt::format(R"({{"name": "{}", "children": [{}], "components":
            [{{"type": "{}", "fields": {{"m_btnClose": "{}"}}}}]}})",
                                                  key, button.Dump(), type, closeButton));
    }

    template <class T>
    static Ref<T> Open(const std::string& key) {
        // An empty optional means no answer yet, and a null Ref inside it means that the answer
        // was no panel. If no answer comes, value() throws and the test fails.
        std::optional<Ref<T>> panel;
        Root()->GetPanelAsync<T>(key, [&](Ref<T> opened) { panel = opened; });
        RunUntil([&] { return panel.has_value(); });
        return panel.value();
    }

    static Ref<UIRootCanvas> Root() { return UIRootCanvas::Instance(); }
};

TEST_F(HudTest, ItsButtonsOpenOnePanelAtATimeWhileTouchesAreOpen) {
    CommonUtilities::canTouch = false;
    Tap("btn_map");
    // The click is logged even while touches are closed, but no panel follows from it.
    EXPECT_THAT(TakeEvents("ui_click"), testing::ElementsAre(R"({"component":"Fixedbuttons","ui":"map"})"));
    EXPECT_FALSE(RunUntil([] { return Root()->HasOpenPopup(); }, 1));

    CommonUtilities::canTouch = true;
    Tap("btn_map");
    ASSERT_TRUE(RunUntil([] { return Root()->HasOpenPopup(); }));
    const Ref<UIPanel> map = Root()->CurrentPopup();
    EXPECT_EQ(map->SortOrder(), 300);
    Tap("btn_tablet");
    ASSERT_TRUE(RunUntil([&] { return Root()->CurrentPopup() != map; }));
    // The tablet takes the map's place, and the hidden map is what the next request for it gets.
    EXPECT_FALSE(map->IsActive());
    EXPECT_EQ(Open<CountingPanel>("MapUIPanel").Get(), map.Get()) << "reused, by type or by key";
}

TEST_F(HudTest, ARequestForAPanelThatIsLoadingIsDroppedAndAFailedOneGetsNothing) {
    int answers = 0;
    for (int request = 0; request < 2; ++request)
        Root()->GetPanelAsync<FilmPanel>("Film", [&](Ref<FilmPanel>) { ++answers; });
    RunFor(1);
    // The second request comes while the first is loading. It is dropped with its callback, so
    // there is one answer and not two.
    EXPECT_EQ(answers, 1);

    store->Put({"template", "Lost"}, std::nullopt);
    EXPECT_FALSE(Open<CountingPanel>("Lost"));
    // This template loads but holds a UIPanel, not the type asked for. The caller gets nothing,
    // and the instance is gone after the next step.
    EXPECT_FALSE(Open<CountingPanel>("TabletUIPanel"));
    Step();
    EXPECT_FALSE(Scenes::Find("TabletUIPanel(Clone)"));
}

TEST_F(HudTest, AVideoPanelLocksTheButtonsAndStaysUnderTheNextPanel) {
    const auto film = Open<FilmPanel>("Film");
    const auto buttons = Scenes::Find("FixedUI")->Get<UiGroup>();
    EXPECT_FALSE(buttons->interactable);
    // A film is the exception to one panel at a time: it stays active below the tablet, and the
    // buttons stay locked until the film itself hides.
    Open<UIPanel>("TabletUIPanel");
    EXPECT_TRUE(film->IsActive());
    film->Hide();
    EXPECT_TRUE(buttons->interactable);
}

TEST_F(HudTest, AnUnloadHidesAnOpenPanelOnceAndOnlyItsHomeButtonBringsAnAd) {
    MakeAnAdDue();
    const auto ads = services::AdsManager::Instance();
    const auto map = Open<CountingPanel>("MapUIPanel");
    // The unload has already hidden the map, so the Hide below must neither count again nor put
    // the panel into the pool twice.
    Enter(kLivingRoom);
    Enter(kKitchen);
    map->Hide();
    EXPECT_EQ(map->hides, 1);
    EXPECT_EQ(Root()->GetPoolCount<CountingPanel>(), 1);

    Open<UIPanel>("TabletUIPanel")->Hide();
    EXPECT_GT(ads->GetAdCount(), 0);
    // The map is opened again from the pool, so the old reference still points to it. The ad count
    // back at 0 shows that its ad was shown.
    Open<CountingPanel>("MapUIPanel")->Hide();
    EXPECT_EQ(ads->GetAdCount(), 0);
    EXPECT_TRUE(map->IsActive()) << "until the ad has closed";
}

TEST_F(HudTest, ShowsOnlyInRoomsWhereItsButtonsBounceInTurn) {
    const auto bounces = [](const char* button) {
        return Scenes::Find(button)->Get<Animator>()->CurrentState().IsName("bounce");
    };
    // The turn passes every 60 seconds, tablet first and then map. The extra half second puts the
    // check inside the bounce.
    RunFor(60.5);
    EXPECT_TRUE(bounces("btn_tablet") && !bounces("btn_map"));
    RunFor(60);
    EXPECT_TRUE(bounces("btn_map") && !bounces("btn_tablet"));
    EXPECT_FALSE(Scenes::Find("AdsCount"));

    StoredSettings::SetInt("AdsTestEnabled", 1);
    Enter("BathRoom_Ingame_Brush_Scene");
    EXPECT_FALSE(Scenes::Find("btn_map"));
    Enter(kKitchen);
    // The events come after the room was entered, so the text has to follow the count while it is
    // on screen.
    MakeAnAdDue();
    EXPECT_EQ(Scenes::Find("AdsCount")->Get<Text>()->text, "Ad count: 8");
}

}  // namespace
}  // namespace mibbo::shell
