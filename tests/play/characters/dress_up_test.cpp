/*
 * Plays the costume scene by touch scripts and checks which outfit is worn once the scene is left.
 * Commands go in as lines of text, and results are read back from active objects and traced names.
 * Both saving and leaving unsaved are judged after a kill and a fresh start in another scene.
 */
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

class DressUp : public Playthrough {
protected:
    void SetUp() override {
        Start({"--scene", "BabyRoom_Ingame_Costume_Scene"});
        Do("until idle\nuntil active worn_everyday_set");
    }

    void ExpectToLeaveForTheBabyRoom() { Do("until scene BabyRoom_Space_Scene 8\nuntil idle"); }

    void RestartInTheLivingRoom() {
        // Nothing in memory outlives the kill, so what is worn after the new start comes from
        // stored data.
        Kill();
        Start({"--scene", "LivingRoom_Space_Scene"});
        Do("until idle\nwait 1");
    }
};

TEST_F(DressUp, ASavedOutfitIsWornAtHomeAfterARestart) {
    Do("tap dinosaur_set\ndrag 0.2 960,600 960,100\nwait 2");
    EXPECT_EQ(std::ranges::count(TracedNames("sound"), "scroll_u"), 1);
    Do("tap balloon\ntap btn_save\nuntil active Finale");
    const auto events = TracedNames("event");
    EXPECT_EQ(std::ranges::count(events, "game_enter"), 1);
    EXPECT_EQ(std::ranges::count(events, "game_complete"), 1);
    ExpectToLeaveForTheBabyRoom();
    EXPECT_TRUE(IsActive("worn_dinosaur_set"));
    RestartInTheLivingRoom();
    EXPECT_TRUE(IsActive("worn_dinosaur_set"));
    EXPECT_TRUE(IsActive("worn_balloon"));
}

TEST_F(DressUp, LeavingWithoutSavingKeepsTheOldOutfit) {
    Do("tap bee_set\nuntil active worn_bee_set\ntap btn_home\nuntil active Notice");
    EXPECT_FALSE(IsActive("btn_save"));
    EXPECT_THAT(Get("Notice/panel/outfit")["fields"]["Image"]["picture"].AsString(),
                testing::EndsWith("costume_icon_bee_set"));
    Do("tap btn_leave");
    ExpectToLeaveForTheBabyRoom();
    RestartInTheLivingRoom();
    EXPECT_TRUE(IsActive("worn_everyday_set"));
    EXPECT_FALSE(IsActive("worn_bee_set"));
}

TEST_F(DressUp, ALockedPrizeOnlyRattlesAndRestartsTheHint) {
    Do("until active Guide 6");
    // Read and dropped, so that the exact match below sees just the sounds of the tap.
    Traced("sound");
    Do("tap prize_costume_clothes_t_01\nwait 4");
    EXPECT_EQ(TracedNames("sound"), std::vector<std::string>{"LockSound"});
    EXPECT_FALSE(IsActive("Guide"));
    // The guide was still hidden after the wait of 4 and must return within 2 more. With no outfit
    // changed, Home then leaves without the Notice.
    Do("until active Guide 2\ntap btn_home");
    ExpectToLeaveForTheBabyRoom();
}

}  // namespace
}  // namespace mibbo
