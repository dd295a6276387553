/*
 * Plays the egg and the collection room from outside, by sending the app text commands and reading
 * back its scene, objects, traces and stored preferences. For the nest's egg the order is fixed:
 * walk up to it, open the game, then crack. The mission's egg skips the first two and starts in
 * the game. Preferences outlive a restart within a test, so a second start shows what was really
 * stored.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/render/bitmap.h"
#include "shell/collection/local_data.h"
#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::Contains;

class DailyEgg : public Playthrough {
protected:
    // Callers pass just the extras, such as a clock or a preference. The options are taken by
    // value, so adding the scene leaves the caller's list alone.
    void WalkToTheNest(std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--scene", "LivingRoom_Space_Scene"});
        Start(options);
        Do("until idle\ndown Joystick\nmove 300,590 0\nwait 0.7\nup\nwait 1");
    }
    void OpenTheGame() { Do("tap daily_egg\nuntil scene GamePlayer\nuntil idle"); }
    // Six taps bring the egg to the brink with nothing won, and the seventh wins the prize. The
    // game scene must already be up.
    void Crack(int taps) {
        for (int tap = 0; tap < taps; ++tap) Do("tap Canvas/egg");
    }
    // Reads the stored preference and not the screen, so a prize counts here once it has been
    // saved.
    std::vector<shell::UserGambleCollectionData> Collection() {
        return shell::LocalData::Parse(Pref("PP_LOCAL_DATA").StringOr()).listGambleCollection;
    }
};

TEST_F(DailyEgg, FromTheNestToItsRoomAndTheNextEggAfterMidnight) {
    WalkToTheNest();
    EXPECT_THAT(TracedNames("sound"), Contains("egg_calls_en"));
    OpenTheGame();
    Crack(6);
    EXPECT_EQ(Get("egg_game(Clone)")["state"].AsString(), "SurpriseEgg_Hit07");
    EXPECT_TRUE(Collection().empty());
    // The hand leaves with each tap and comes back when the child pauses, but not once the egg is open.
    EXPECT_FALSE(IsActive("egg_hint"));
    Do("until active egg_hint 3");
    Crack(1);
    // This tap follows straight after the winning one. The toy must still appear, and exactly one
    // prize be kept.
    Do("tap 72,70\nuntil sound toy_appear");
    ASSERT_EQ(Collection().size(), 1u);
    const std::string prize = Collection()[0].nameKey;
    EXPECT_TRUE(IsActive(prize + "(Clone)"));
    // sizeof "prize" is 6, for it counts the closing null, and so it also skips the underscore:
    // prize_livingroom_robot gives name_livingroom_robot_en.
    Do("until sound name_" + prize.substr(sizeof "prize") + "_en\nuntil sound inventory");
    EXPECT_FALSE(IsActive("egg_hint"));
    EXPECT_NEAR(Traced("vibrate").size(), 19, 2);
    Do("until sound item_space\nuntil idle");
    EXPECT_TRUE(IsActive("Prizes/" + prize));

    // A fresh start straight into the prize's room, where the toy can stand only if it was stored.
    const std::string room = Scene();
    Start({"--scene", room});
    Do("until idle");
    EXPECT_TRUE(IsActive("Prizes/" + prize));
    Do("tap btn_tablet\nuntil idle\nwait 0.8\ntap btn_prize\nuntil active PrizeUIPanel(Clone)");
    EXPECT_TRUE(Get("Content/" + prize + "/toy")["fields"]["Button"]["interactable"].AsBool());

    WalkToTheNest({"--now", "2027-03-10T23:59:00"});
    EXPECT_EQ(TextOf("egg_bubble/number"), "100");
    EXPECT_FALSE(IsActive("egg_guide/finger"));
    // Before midnight a tap earns only the refusal. The clock then moves from 23:59 to the next
    // day, and the bubble must go while the room stays open, without a restart.
    Do("tap daily_egg\nuntil sound egg_not_yet_en 1\nclock +60\nuntil gone egg_bubble 1.1");
    OpenTheGame();
    Crack(7);
    EXPECT_EQ(Collection().size(), 2u);
}

TEST_F(DailyEgg, GoingHomeEarlyCostsNothingEvenWithATapOnTheWayOut) {
    WalkToTheNest();
    OpenTheGame();
    Crack(6);
    // The second tap comes while the game is closing. Had it counted, it would have been the
    // seventh and won a prize.
    Do("tap btn_home\ntap 640,360\nuntil scene LivingRoom_Space_Scene\nuntil idle");
    EXPECT_TRUE(Collection().empty());
    // The bubble marks an egg that is already used, so its absence means that today's can still be
    // opened.
    EXPECT_FALSE(IsActive("egg_bubble"));
}

TEST_F(DailyEgg, AKillRightAfterTheSeventhTapKeepsThePrize) {
    WalkToTheNest();
    OpenTheGame();
    Crack(7);
    // Nothing is awaited between the seventh tap and the kill, so the prize has to be stored with
    // the tap and not after the opening has played.
    Kill();
    WalkToTheNest();
    EXPECT_EQ(Collection().size(), 1u);
    EXPECT_EQ(TextOf("egg_bubble/number"), "50");
}

TEST_F(DailyEgg, AMissionsEggLeavesTheDaysEggAlone) {
    Start({"--game", "EggGameData"});
    Do("until idle");
    Crack(7);
    // Winning is recorded, but EggTimer, which holds the time of the nest's egg, stays unset.
    EXPECT_EQ(Pref("DailyEggCompleted").AsInt(), 1);
    EXPECT_EQ(Pref("EggTimer").StringOr(), "");
}

TEST_F(DailyEgg, MibboWatchesItInTheOutfitHeWears) {
    // The bee's dark stripes, where his overalls would be. The stored outfit lasts from one start to the
    // next.
    const auto darkOnHisBelly = [this](std::vector<std::string> options) {
        options.insert(options.begin(), {"--game", "EggGameData"});
        Start(options);
        const TemporaryFolder folder;
        const std::filesystem::path picture = folder.path / "stage.png";
        Do("until idle\nwait 0.5\nshot " + picture.string());
        std::ostringstream bytes;
        bytes << std::ifstream(picture, std::ios::binary).rdbuf();
        const std::string data = bytes.str();
        const auto shot = Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
        // The lambda returns a number, and the fatal assertions of GoogleTest need a void
        // function. An exception fails the test instead.
        if (!shot) throw std::runtime_error("no picture was taken");
        int dark = 0;
        // The patch is 140 by 90, or 12,600 pixels. Fewer than 100 dark ones is under one percent;
        // more than 1000 is about eight.
        for (int y = 450; y < 540; ++y) {
            for (int x = 180; x < 320; ++x) {
                const Pixel& pixel = shot->At(x, y);
                dark += std::max({pixel[0], pixel[1], pixel[2]}) < 90;
            }
        }
        return dark;
    };
    // The plain outfit has to come first: after the other start the costume would still be stored.
    EXPECT_LT(darkOnHisBelly({}), 100);
    EXPECT_GT(darkOnHisBelly(
                  {"--pref", R"(PlayerCostume="{\"slots\": [{\"partType\": 6, \"costumeId\": 1002}]}")"}),
              1000);
}

TEST_F(DailyEgg, ATapOnItNeverReachesTheYardDoorBehind) {
    // With the day's egg used up, a tap on it cannot open the game, so a change of scene could
    // only come from what lies behind.
    WalkToTheNest({"--pref", R"(EggTimer="2027-03-10T08:00:00")"});
    const Json egg = Target("daily_egg");
    ASSERT_FALSE(egg.IsNull());
    // Screen heights grow downwards, so each tap lands higher above the egg's own point than the
    // last.
    for (const int up : {0, 25, 50, 120})
        Do(fmt::format("tap {},{}\nwait 0.2", egg["x"].AsFloat(), egg["y"].AsFloat() - up));
    Do("wait 4");
    EXPECT_EQ(Scene(), "LivingRoom_Space_Scene");
}

TEST_F(DailyEgg, TheFingerShowsWheneverMibboIsNear) {
    Start({"--scene", "LivingRoom_Space_Scene"});
    Do("until idle\nwait 1");
    const float distance = glm::distance(Position("Player_mibbo"), Position("daily_egg"));
    ASSERT_TRUE(distance > 5 && distance < 6) << distance;
    EXPECT_TRUE(IsActive("egg_guide/finger"));
    // One press is held through both moves: away until the finger goes, then back until it
    // returns.
    Do("down Joystick\nmove 20,590 0\nuntil gone egg_guide/finger 2");
    Do("move 300,590 0\nuntil active egg_guide/finger 2\nup");
}

class CollectionRoom : public Playthrough {};

TEST_F(CollectionRoom, TenTapsBreakTheEggAndOnlyACollectedToyOpens) {
    // Only the toy with id 2 is collected, which is why slot_2 opens below and slot_7 does not.
    Start({"--scene", "CollectionRoom", "--pref",
           R"(PP_LOCAL_DATA="{\"listGambleCollection\":[{\"id\":2}]}")"});
    Do("until idle\nwait 0.5");
    for (int tap = 0; tap < 10; ++tap) Do("tap egg");
    EXPECT_EQ(Get("painted_egg")["state"].AsString(), "SurpriseEgg_Hit01_End");
    Do("tap egg");
    EXPECT_EQ(Get("painted_egg")["state"].AsString(), "SurpriseEgg_Hit10");

    Do("tap btn_shelves\nwait 1\ntap slot_7");
    EXPECT_FALSE(IsActive("collection_preview"));
    Do("tap slot_2\nuntil sound trex_en 1\nuntil active turn_hint 8.5\ndrag 0.5 700,400 500,400");
    EXPECT_FALSE(IsActive("turn_hint"));
    EXPECT_NEAR(Get("holder/shelf_trex(Clone)")["rotation"].At(1).AsFloat(), 40, 4);
    Do("tap btn_close\nwait 0.1");
    EXPECT_FALSE(IsActive("collection_preview"));
}

}  // namespace
}  // namespace mibbo
