/*
 * Tours the bathroom in the running app: its things, its prizes, the dance button and both ways
 * out. Each test begins freshly entered at the narrowest size, and the checks after a visit look
 * at what the things left behind.
 */
#include "play/rooms/room_tour.h"

namespace mibbo {
namespace {

class Bathroom : public RoomTour {
protected:
    void SetUp() override {
        options.size = {1024,
                        768};  // The narrowest view, in which things at the ends are soonest out of reach.
        Enter("BathRoom_Space_Scene");
    }
};

TEST_F(Bathroom, EveryThingAnswers) {
    // The toilet paper is listed twice in a row on purpose: the first tap unrolls it into a heap
    // and the second must clear that away.
    Visit({"pr_bathroom_perfume", "pr_bathroom_scales", "pr_bathroom_dryer", "pr_bathroom_ducks",
           "pr_bathroom_watergun", "pr_bathroom_bubbles", "pr_bathroom_toilet", "pr_bathroom_toiletpaper",
           "pr_bathroom_toiletpaper", "pr_bathroom_boat", "pr_bathroom_soap", "pr_bathroom_washer",
           "pr_bathroom_towels", "pr_bathroom_crab", "pr_bathroom_laundry", "pr_bathroom_floorduck_1",
           "pr_bathroom_floorduck_2"});
    EXPECT_TRUE(Named("waiting_book").IsActive()) << "the toilet kept the book";
    EXPECT_FALSE(Named("heap").IsActive()) << "the second tap did not roll the paper up";
}

TEST_F(Bathroom, EveryPrizeAnswersAndTheBrushIsPutBack) {
    ShowPrizes();
    Visit({"prize_bathroom_qel", "prize_bathroom_frog", "prize_bathroom_brush", "prize_bathroom_diffuser",
           "prize_bathroom_sticker", "prize_bathroom_whale", "prize_bathroom_submarine",
           "prize_bathroom_tower", "prize_bathroom_duck"});
    // A scale of 1 again shows that the brush went back to its normal size after use.
    EXPECT_NEAR(Named("prize_bathroom_brush/toy").LocalScale().x, 1, 0.01f);
}

TEST_F(Bathroom, TaskoActsOutTheFaceThatIsChosen) {
    Tap("btn_tasko");
    RunFor(0.5);
    Tap("btn_tasko_dance");
    EXPECT_TRUE(RunUntil([] { return Named("fx_dance").IsActive(); }, 3));
    // The dance has to end as well as begin, so both changes of the effect are awaited in turn.
    EXPECT_TRUE(RunUntil([] { return !Named("fx_dance").IsActive(); }));
}

TEST_F(Bathroom, TheDoorAndTheTubLeadOut) {
    GoThrough("door_hallway", "Hallway_Space_Scene");
    GoThrough("door_bathroom", "BathRoom_Space_Scene");
    EXPECT_LT(glm::distance(Mibbo().Position(), Named("door_hallway").Position()), 1);
    // Unlike the door, the tub leads into a game and not into another room.
    GoThrough("pr_bathroom_tub", "BathRoom_Ingame_BathGame");
}

}  // namespace
}  // namespace mibbo
