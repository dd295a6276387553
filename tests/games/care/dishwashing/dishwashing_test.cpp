/*
 * Checks the dishwashing game in two layers. Plain tests cover the rules for the next visitor, a
 * dish's rack place and its variant, without starting the app. The fixture's tests then run the
 * scene from the visitor's arrival in STEP2 through washing in STEP3 to STEP4, by touches or by
 * calling the game's methods directly. They share the game's singletons and SinkHeadManager's
 * static washing flag, so Enter has to come first, and a test that sets the flag clears it again.
 */
#include <gmock/gmock.h>

#include "drive/targets.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "games/care/dishwashing/food_particle_manager.h"
#include "games/care/dishwashing/npc_character_controller.h"
#include "games/care/dishwashing/plate_type_data.h"
#include "games/care/dishwashing/sink_head_manager.h"
#include "games/care/dishwashing/wash_dish_game_manager.h"
#include "games/care/dishwashing/wash_dish_plate_control.h"
#include "support/app_test.h"

namespace mibbo::games::dishwashing {
namespace {

TEST(Visitors, NeverComeTwiceInARowAndTablewareBringsCutlery) {
    struct Case {
        int drawn, before;
        bool needTableware;
        int expected;
    };
    // A draw that repeats the visitor before moves one up, as 2 becomes 3, except that 4 goes back
    // to 3. When tableware is needed the draw is ignored: 2 is followed by 4, and 4 by 2. A
    // `before` of -1 means that nobody has come yet.
    const Case cases[] = {
        {3, -1, false, 3},  // the first is as drawn
        {0, 0, false, 1},  {4, 4, false, 3}, {2, 2, false, 3},
        {3, 3, false, 4},  {0, 2, true, 4},  // after a cup or bowl, the cutlery, whatever was drawn
        {4, 2, true, 4},   {1, 4, true, 2},  // after the cutlery, a cup or bowl
        {2, 4, true, 2},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(NextVisitorIndex(each.drawn, each.before, each.needTableware), each.expected)
            << "drawn " << each.drawn << " after " << each.before;
    }
}

TEST(Dishes, PairsShareARackPlaceAndCutleryLiesOnItsSide) {
    const auto place = [](PlateType type, int variant) {
        PlateTypeData dish(static_cast<int>(type));
        // The constructor draws a variant at random, so the test overwrites it to get a fixed
        // dish.
        dish.PlateIndex = variant;
        return std::string(RackPlaceOf(dish));
    };
    EXPECT_EQ(place(PlateType::DISH, 0), "blueplate");
    EXPECT_EQ(place(PlateType::DISH, 1), "blueplate");
    EXPECT_EQ(place(PlateType::DISH, 7), "zelpplate");
    EXPECT_EQ(place(PlateType::FRYINGPAN, 0), place(PlateType::FRYINGPAN, 1));
    EXPECT_EQ(place(PlateType::CUTLERY, 5), "cutlery_y_03");

    PlateTypeData spoon(static_cast<int>(PlateType::CUTLERY));
    spoon.PlateIndex = 0;
    const DishPlacement lying = *PlacementOf(spoon);
    EXPECT_EQ(lying.position, Vec3(-0.0414f, 0, 0));
    EXPECT_EQ(lying.rotation, Vec3(-78.822f, 0, -90));
    spoon.PlateIndex = 6;
    // A variant without a placement yields an empty result, which callers have to check before
    // they dereference it as above.
    EXPECT_FALSE(PlacementOf(spoon));
}

TEST(Dishes, TheVariantDrawStaysInsideItsKind) {
    for (int kind = 0; kind < kPlateTypeCount; ++kind) {
        // The variant is random, so each kind is drawn many times to make a value out of range
        // likely to show. The count itself is already out of range, and every variant drawn must
        // also have a placement.
        for (int draw = 0; draw < 50; ++draw) {
            const PlateTypeData dish(kind);
            EXPECT_GE(dish.PlateIndex, 0);
            EXPECT_LT(dish.PlateIndex, kVariantCounts[kind]);
            EXPECT_TRUE(PlacementOf(dish));
        }
    }
}

class WashDishGame : public AppTest {
protected:
    void Enter() {
        options.scene = std::string(SCENE_NAME);
        Launch();
        app->Start();
        ASSERT_TRUE(RunUntil([] { return WashDishGameManager::Instance() != nullptr; }));
    }

    static WashDishGameManager& Game() { return *WashDishGameManager::Instance(); }
    static SceneObject& Dish() { return *WashDishPlateControl::Instance()->PlateObject(); }

    /// As the water running over each bit would.
    static void WashEveryBit() {
        // Set before the triggers, so that the bits meet water that counts as running. It stays
        // set afterwards, and the caller clears it once the bits are washed.
        SinkHeadManager::SetStartWashingWithSink(true);
        Collider& water = *Scenes::Find("WaterArea", Inactive::Include)->Get<Collider>();
        // Calls each bit's trigger directly, so the result does not depend on where the food lies
        // or how the water is aimed.
        for (const Ref<FoodParticleManager>& bit : Dish().GetAllInChildren<FoodParticleManager>())
            bit->OnTriggerEnter(water);
    }
};

TEST_F(WashDishGame, TheVisitorHandsOverItsDishAndTheWaterWashesTheFoodOff) {
    Enter();
    ASSERT_TRUE(RunUntil([] { return Game().gameStep == WashDishGameStep::STEP2; }, 15));
    EXPECT_TRUE(Dish().IsActive());
    EXPECT_EQ(Game().gameState, DishWashGameState::dish1_prewash);

    // A bit that the water has not reached stays on the dish.
    RunFor(2);
    EXPECT_EQ(Game().gameStep, WashDishGameStep::STEP2);

    WashEveryBit();
    SinkHeadManager::SetStartWashingWithSink(false);
    ASSERT_TRUE(RunUntil([] { return Game().gameStep == WashDishGameStep::STEP3; }, 5));
    // Lets the frames after the change of step run, since the checks below look at the state and
    // objects that the new step brings in.
    Step(2);
    EXPECT_EQ(Game().gameState, DishWashGameState::dish1_bubble);
    EXPECT_TRUE(Scenes::Find("sponge_model", Inactive::Include)->IsActive());
    EXPECT_FALSE(Scenes::Find("WaterArea", Inactive::Include)->IsActive());
    EXPECT_THAT(TakeTraced("sound"), testing::Contains("03_sponge_appear"));
}

TEST_F(WashDishGame, ReplayLogsItsExitWithTheStep) {
    Enter();
    ASSERT_TRUE(RunUntil([] { return Game().gameStep == WashDishGameStep::STEP2; }, 15));
    TakeTraced("event");
    Game().ReplayButton();
    std::vector<std::string> events;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Each poll empties the trace, so the events are gathered in a list that outlives the
            // poll. The wait ends when exactly one exit has been logged; two logged at once would
            // never match.
            for (std::string& event : TakeTraced("event")) events.push_back(std::move(event));
            return std::ranges::count(events, "exit_game") == 1;
        },
        10));
}

TEST_F(WashDishGame, TheHeadFollowsTheGripAtItsOwnHeightAndTheWaterRunsOnlyWhileItIsHeld) {
    Enter();
    ASSERT_TRUE(RunUntil([] { return Game().gameStep == WashDishGameStep::STEP2; }, 15));
    const SceneObject& head = *Scenes::Find("sink_head");
    const ParticleSystem& water = *Scenes::Find("fx_water", Inactive::Include)->Get<ParticleSystem>();
    // Taken before the touch. The finger also moves 60 pixels along the screen's other axis, and
    // that must not raise or lower the head.
    const float rest = head.Position().y;
    TakeTraced("sound");

    const Vec2 grip = drive::PointToTouch("handle");
    hand.Down(grip);
    hand.Move(grip + Vec2{120, 60}, 0.5);
    EXPECT_TRUE(SinkHeadManager::IsStartWashingWithSink());
    EXPECT_TRUE(water.IsPlaying());
    EXPECT_GT(head.Position().x, 0.1f) << "it follows the finger";
    EXPECT_FLOAT_EQ(head.Position().y, rest);

    hand.Down(grip, 1);
    Step(2);
    EXPECT_FALSE(water.IsPlaying()) << "a second finger stops the water";
    EXPECT_TRUE(SinkHeadManager::IsStartWashingWithSink())
        << "but it counts as running until one finger is left";
    hand.Up(1);

    // A finger that outruns the grip, onto the basin beside it, no longer runs the water onto the dish.
    hand.Move(drive::PointToTouch("tracing_surface"), 0.02);
    EXPECT_FALSE(SinkHeadManager::IsStartWashingWithSink());
    hand.Up();
    hand.Down(grip);
    hand.Move(grip + Vec2{-120, 0}, 0.3);
    hand.Up();
    EXPECT_EQ(std::ranges::count(TakeTraced("sound"), "02_faucet"), 1) << "only the first drag of the scene";
}

TEST_F(WashDishGame, OnlyOneMovingFingerScrubsAndAPauseKeepsTheTimeSoFar) {
    Enter();
    ASSERT_TRUE(RunUntil([] { return Game().gameStep == WashDishGameStep::STEP2; }, 15));
    WashEveryBit();
    SinkHeadManager::SetStartWashingWithSink(false);
    ASSERT_TRUE(RunUntil([] { return Game().gameStep == WashDishGameStep::STEP3; }, 5));
    const Vec2 dish = drive::PointToTouch("tracing_surface");
    // The same source is watched throughout: silence is a volume of 0 on a running loop, and the
    // volume returns to 1 when scrubbing resumes.
    const AudioSource& loop = *Game().Object().Get<AudioSource>();

    hand.Down(dish);
    hand.Move(dish + Vec2{60, 0}, 1);
    const float scrubbed = Game().brushingTime;
    EXPECT_NEAR(scrubbed, 1, 0.05f);
    EXPECT_EQ(loop.Clip()->Name(), "03_bubble");
    EXPECT_EQ(loop.volume, 1);

    hand.Down(dish + Vec2{0, 40}, 1);
    hand.Move(dish, 0.5);
    // Compared exactly, because a pause must add nothing at all, not even one frame's time.
    EXPECT_EQ(Game().brushingTime, scrubbed) << "two fingers do not scrub";
    EXPECT_EQ(loop.volume, 0);
    EXPECT_TRUE(loop.IsPlaying()) << "the loop runs on silently";
    hand.Up(1);
    hand.Up();
    RunFor(1);
    EXPECT_EQ(Game().brushingTime, scrubbed);

    hand.Down(dish);
    // With the first second this makes about 2.85 s, just short of enough, and the 0.3 s that
    // follow bring it to about 3.15 s. Had the pause reset the time, the whole second touch would
    // give only 2.15 s and STEP4 would not come.
    hand.Move(dish + Vec2{-60, 0}, 1.85);
    EXPECT_EQ(Game().gameStep, WashDishGameStep::STEP3) << "the time so far counts on";
    EXPECT_EQ(loop.volume, 1);
    hand.Move(dish + Vec2{60, 0}, 0.3);
    EXPECT_EQ(Game().gameStep, WashDishGameStep::STEP4);
    EXPECT_FALSE(Game().sounds.IsLooping(WashDishSoundDataManager::BUBBLE));
    hand.Up();
}

TEST_F(WashDishGame, TwoPlainDishesOrThreeWithTablewareAndTheRacksViewOnlyForTheLast) {
    struct Case {
        const char* name;
        /// Each dish as it leaves the sink: the game's first cup, bowl or cutlery.
        std::vector<bool> firstTableware;
    };
    // The flag marks only the first piece of tableware, so the cutlery after a cup has false. That
    // first piece adds a dish to the game: with none, the second dish is the last, and with one,
    // whether it comes first or second, the third is.
    const Case games[] = {
        {"the pot, then a plate", {false, false}},
        {"a cup, the cutlery, then a plate", {true, false, false}},
        {"a plate, a cup, then the cutlery", {false, true, false}},
    };
    for (const Case& game : games) {
        SCOPED_TRACE(game.name);
        Enter();
        ASSERT_TRUE(RunUntil([] { return Game().gameStep == WashDishGameStep::STEP2; }, 15));
        for (std::size_t dish = 0; dish < game.firstTableware.size(); ++dish) {
            const bool last = dish + 1 == game.firstTableware.size();
            Game().MoveCameraToDryer(game.firstTableware[dish]);
            // Find without Inactive::Include is used to tell whether the dryer's camera is on. It
            // is asked before the dish is finished, as the view has to be chosen by then.
            EXPECT_EQ(Scenes::Find("cam_dry") != nullptr, last) << "dish " << dish;
            Game().FinishWashDishGame(game.firstTableware[dish]);
            Step(2);
            // Checked after every dish, not just at the end, so a game that ends one dish too
            // early fails as surely as one that runs on.
            EXPECT_EQ(Game().gameState == DishWashGameState::ending, last) << "dish " << dish;
        }
    }
}

}  // namespace
}  // namespace mibbo::games::dishwashing
