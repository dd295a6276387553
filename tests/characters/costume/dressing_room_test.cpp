/*
 * Plays through the wardrobe screen, from a click on a shelf to the stored outfit. Choose calls
 * the click handlers of the buttons, which change the figure's costume, and Taken reads the
 * shelves back while checking them against that costume. Leaving or saving is done through the
 * screen's buttons and judged by the stored setting, the animation and the traced sounds and
 * events. TakeTraced empties what it returns, so tests call it once beforehand to drop earlier
 * entries. For a failing save, a folder is put where the settings file belongs.
 */
#include <gmock/gmock.h>

#include "characters/costume/screen/costume_button.h"
#include "characters/costume/screen/costume_dynamic_ui.h"
#include "characters/costume/screen/costume_static_ui.h"
#include "engine/assets/assets.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "services/ads/ads_manager.h"
#include "shell/collection/data_manager.h"
#include "support/app_test.h"

namespace mibbo::characters {
namespace {

using Names = std::set<std::string>;

class DressingRoomTest : public AppTest {
protected:
    // One test calls this again in mid-run to restart the app, so it must work more than once.
    // What was stored before is still there afterwards.
    void SetUp() override {
        options.scene = "BabyRoom_Ingame_Costume_Scene";
        Launch();
        app->Start();
        ASSERT_TRUE(
            RunUntil([&] { return (costume = Scenes::Find<CharacterCostume>()) && costume->IsDressed(); }));
        Step(3);
    }

    /// Works for shelves that are scrolled out of sight, too.
    static void Choose(const std::vector<std::string>& pieces) {
        for (const std::string& piece : pieces) Scenes::Find(piece)->Get<CostumeButton>()->OnClick();
    }

    /// Those missing from the wardrobe, which must be the ones that he wears.
    Names Taken() const {
        Names names;
        for (const auto& button : Scenes::FindAll<CostumeButton>()) {
            // A piece that he wears leaves its place on the shelf empty, which shows as a disabled
            // icon.
            const bool taken = !button->Object().FindDescendant("Icon")->Get<Image>()->IsEnabled();
            EXPECT_EQ(taken, costume->IsEquipped(button->GetCostumeSO())) << button->Object().Name();
            if (taken) names.insert(button->Object().Name());
        }
        return names;
    }

    Ref<CharacterCostume> costume;
};

TEST_F(DressingRoomTest, APieceTakesOffWhatItDoesNotGoWith) {
    // Each row goes on from the outfit of the row before, and a click on a worn piece takes it
    // off. The bee set removes the four clothes but leaves the cap. In the sixth row the crown
    // drives out the dinosaur set, and the second click on the sunglasses puts them back. In the
    // last row the medal takes off the bee set that was put on just before it.
    const std::pair<std::vector<std::string>, Names> steps[] = {
        {{}, {"everyday_set"}},
        {{"sailor_top"}, {"sailor_top"}},
        {{"tutu", "sneakers", "scarf", "cap"}, {"sailor_top", "tutu", "sneakers", "scarf", "cap"}},
        {{"bee_set"}, {"bee_set", "cap"}},
        {{"dinosaur_set", "sunglasses"}, {"dinosaur_set", "sunglasses"}},
        {{"crown", "sunglasses"}, {"crown"}},
        {{"bee_set", "medal"}, {"crown", "medal"}},
    };
    for (const auto& [chosen, worn] : steps) {
        Choose(chosen);
        EXPECT_EQ(Taken(), worn);
    }
}

TEST_F(DressingRoomTest, EveryPieceHasAPlaceAndItsActing) {
    int wearable = 0;
    for (const CostumePart& piece : Assets::Load<CostumeDatabaseSO>("CostumeDatabaseSO")->parts) {
        // Default skins have no button, so they are left out of the count that is compared with
        // the shelves at the end.
        wearable += !piece->isDefaultSkin;
        if (piece->specialAnimation.empty()) continue;
        CostumeDynamicUI::Instance()->OnCostumeButtonClicked(piece);
        Step(2);
        EXPECT_EQ(costume->m_Animator->CurrentState().name, piece->specialAnimation);
        if (piece->partType != CostumePartType::Hands) continue;
        // Each hand part needs its own shy ending, whose state name is put together from a fixed
        // start and the part's key, as in "ch_baby_closet_complete_shy_ani_wand".
        EXPECT_TRUE(costume->m_Animator->HasState("ch_baby_closet_complete_shy_ani_" +
                                                  costume->HandPartsCompletionShyAnimKey()));
    }
    EXPECT_EQ(Scenes::FindAll<CostumeButton>().size(), wearable);
}

TEST_F(DressingRoomTest, ThePrizeLockAsksTheCollectionAndNotThePicture) {
    const std::string prize = "prize_costume_clothes_t_01";
    const auto icon = Scenes::Find(prize + "/Button/Icon")->Get<Image>();
    EXPECT_EQ(icon->picture->Name(), "prize_clothes_t_empty");
    // With the picture gone, a lock that looked for the "empty" picture would let the prize
    // through. The click must still be refused.
    icon->picture = {};
    Choose({prize});
    EXPECT_EQ(Taken(), Names{"everyday_set"});

    shell::DataManager::Instance()->CollectGambleItem(3, prize);
    Choose({prize});
    EXPECT_EQ(Taken(), Names{prize});
    EXPECT_EQ(icon->picture->Name(), prize);
}

TEST_F(DressingRoomTest, TheCompletionSuitsTheOutfit) {
    struct Case {
        std::vector<std::string> chosen;
        std::string clip;
        std::string sound;
    };
    // The order matters, because each case starts from the outfit that the one before it saved.
    // The wand from the second case is still in his hand in the third, hence the clip ending in
    // "wand". In the fourth the click on the wand takes it off, and the plain shy clip follows.
    const Case cases[] = {
        {{}, "ch_baby_closet_complete_happy_ani", "closet_happy_en"},
        {{"bee_set", "wand"}, "ch_baby_closet_pose_bee_ani", "closet_buzz"},
        {{"sailor_top"}, "ch_baby_closet_complete_shy_ani_wand", "closet_shy_en"},
        {{"wand"}, "ch_baby_closet_complete_shy_ani", "closet_shy_en"},
    };
    for (const Case& outfit : cases) {
        Choose(outfit.chosen);
        CostumeStaticUI::Instance()->OnSaveBtnClick();
        // The second click comes while the first is being carried out and must change nothing: one
        // sound and one ad are expected below.
        CostumeStaticUI::Instance()->OnSaveBtnClick();
        TakeTraced("sound");
        RunFor(1.2);
        EXPECT_EQ(costume->m_Animator->CurrentState().name, outfit.clip);
        EXPECT_EQ(TakeTraced("sound"), std::vector{outfit.sound});
        EXPECT_EQ(services::AdsManager::Instance()->GetAdCount(), 1);
        // The restart brings the ad count back to the start, as the next case again expects
        // exactly one.
        SetUp();
    }
}

TEST_F(DressingRoomTest, AFailedSaveLeavesTheOutfitUnsavedAndTheButtonReady) {
    const std::string before = StoredSettings::GetString("PlayerCostume");
    const auto obstacle = Storage::DataFolder() / "settings.jsonl";
    // The file has to go first, as a folder cannot be created under a name that a file holds.
    std::filesystem::remove(obstacle);
    std::filesystem::create_directory(obstacle);

    Choose({"cap"});
    Tap("btn_home");
    // Drops the events up to here, so that the check below sees just what the failed save sent.
    TakeTraced("event");
    Tap("btn_ok");
    EXPECT_EQ(StoredSettings::GetString("PlayerCostume"), before);
    EXPECT_TRUE(CostumeStaticUI::Instance()->IsCostumeChanged);
    EXPECT_THAT(TakeTraced("event"), testing::Not(testing::Contains("game_complete")));

    // Removing the folder lets the same outfit be saved without choosing it again, which shows
    // that the failure lost nothing.
    std::filesystem::remove(obstacle);
    Tap("btn_save");
    EXPECT_NE(StoredSettings::GetString("PlayerCostume"), before);
    EXPECT_THAT(TakeTraced("event"), testing::Contains("game_complete"));
}

// After a failed save the child may take the piece off again before asking to leave once more.
TEST_F(DressingRoomTest, TheNoticeShowsWhatHeWearsEachTimeItAsks) {
    const auto obstacle = Storage::DataFolder() / "settings.jsonl";
    std::filesystem::remove(obstacle);
    std::filesystem::create_directory(obstacle);
    // The picture is looked up on each call, since the notice is closed and opened again in
    // between.
    const auto outfit = [] { return Scenes::Find("Notice/panel/outfit")->Get<Image>()->picture->key; };

    Choose({"cap"});
    Tap("btn_home");
    ASSERT_TRUE(Scenes::Find("Notice"));
    EXPECT_THAT(outfit(), testing::EndsWith("cap"));
    Tap("btn_ok");
    // The notice closes even though the save failed, and he is still in the room with the cap on.
    ASSERT_FALSE(Scenes::Find("Notice"));

    // This second click takes the cap off, so a notice that kept its first picture would still
    // show the cap.
    Choose({"cap"});
    ASSERT_FALSE(costume->IsEquipped(Scenes::Find("cap")->Get<CostumeButton>()->GetCostumeSO()));
    Tap("btn_home");
    ASSERT_TRUE(Scenes::Find("Notice"));
    EXPECT_THAT(outfit(), testing::EndsWith("costume_icon_everyday_set"));
    std::filesystem::remove(obstacle);
}

}  // namespace
}  // namespace mibbo::characters
