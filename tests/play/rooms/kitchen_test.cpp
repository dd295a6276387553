/*
 * Checks the kitchen's props, its ways out and the sounds and log entries its touches leave. Touch
 * calls a prop's handler directly and sorts the trace into an Answer, while the tests about taps
 * and doors go through the pointer and the shared helpers. State builds up within a test, as with
 * the lamp and the cabinet, where each touch starts from what the last one left. Several tests
 * also look at the held speech bubble or the hint timer, which a touch changes as a side effect.
 */
#include "play/rooms/room_tour.h"
#include "rooms/hints/lead_animation_managers.h"
#include "rooms/kitchen/touchable_multi_step_animation.h"
#include "rooms/scenes/room_scene_managers.h"
#include "rooms/touch/touchable.h"
#include "shell/games/game_data_key.h"
#include "shell/transition/transition_manager.h"

namespace mibbo {
namespace {

using Names = std::vector<std::string>;

class Kitchen : public RoomTour {
protected:
    struct Answer {
        Names sounds;
        /// As "room prop".
        Names logged;
    };

    void SetUp() override { Enter("Kitchen_Space_Scene"); }

    static Answer Touch(const std::string& prop) {
        // The trace is emptied before the touch and taken again after it, so the Answer covers
        // only what OnTouch did before returning. Whatever a prop does later stays in the trace
        // for the caller to take.
        Trace::Take();
        Named(prop).Get<rooms::ITouchable>()->OnTouch(Vec3(0));
        Answer answer;
        for (const Json& entry : Trace::Take()) {
            if (entry["kind"] == Json("sound")) answer.sounds.push_back(entry["name"].AsString());
            if (entry["kind"] == Json("event") && entry["name"] == Json("prop_touch")) {
                answer.logged.push_back(entry["params"]["scene_name"].AsString() + " " +
                                        entry["params"]["prop_type"].AsString());
            }
        }
        return answer;
    }

    static bool Plays(const std::string& effect) { return Named(effect).Get<ParticleSystem>()->IsPlaying(); }

    static int CountPlaying(const std::string& sound) {
        int count = 0;
        Scenes::Visit(Inactive::Skip, [&](SceneObject& object) {
            // One object can carry several sources. The clip is tested before its name is read,
            // since a source may have none, and a source that matches on every point adds 1.
            for (const auto& source : object.GetAll<AudioSource>())
                count += source->IsPlaying() && source->Clip() && source->Clip()->Name() == sound;
        });
        return count;
    }
};

TEST_F(Kitchen, EveryThingAnswersAmongAllThePrizes) {
    ShowPrizes();
    Visit({"pr_kitchen_pan",
           "prize_kitchen_kettle",
           "pr_kitchen_plant",
           {"drawer_touch_r_Area", "drawer_r"},
           "pr_kitchen_pots",
           "prize_kitchen_ketchup",
           "prize_kitchen_cleanser",
           "prize_kitchen_watermelon",
           "pr_kitchen_mixer",
           "kitchen_cabine",
           "pr_kitchen_dishwasher",
           "pr_kitchen_toaster",
           {"drawer_touch_l_Area", "drawer_l"},
           "pr_kitchen_bin",
           "pr_kitchen_trolley",
           "pr_kitchen_refrigerator",
           "prize_kitchen_icecream",
           "pr_kitchen_standlight",
           "pr_kitchen_clock",
           "pr_kitchen_teapot",
           "pr_kitchen_utensils",
           "prize_kitchen_burger",
           "pr_kitchen_drawersframe_01",
           "pr_kitchen_drawersframe_02",
           "pr_kitchen_drawers",
           "prize_kitchen_flower",
           "prize_kitchen_donut",
           "prize_kitchen_popcorn",
           "prize_kitchen_cake",
           "pr_kitchen_plate_1",
           "pr_kitchen_plate_2",
           "pr_kitchen_plate_3",
           "pr_kitchen_jam"});
    GoThrough("door_livingroom", "LivingRoom_Space_Scene");
    GoThrough("door_kitchen", "Kitchen_Space_Scene");
    // Mibbo has to come back in beside the door he went out by.
    EXPECT_LT(glm::distance(Mibbo().Position(), Named("door_livingroom").Position()), 1.5f);
}

TEST_F(Kitchen, TheBoardLeadsToTheCookingAndTheSinkToTheDishes) {
    GoThrough("pr_chopboard_Grp", "GamePlayer");
    EXPECT_EQ(shell::GameDataKey::DataKey, "CookingGameData");
    // The first jump has left the room, so it is entered again before the sink is tried.
    Enter("Kitchen_Space_Scene");
    GoThrough("to_dishes", "Kitchen_InGame_Washing_Scene");
}

TEST_F(Kitchen, OneTapIsHeardOnceByEachWayItReaches) {
    // Both of the room's dispatchers bring the sink's way out the tap, which leads to the dish washing: its
    // click is heard once, not once for each, before the room goes. The board clicks once for itself and once
    // in its jump, together.
    const struct {
        // The tap goes through the real pointer path here, because a direct OnTouch would bypass
        // the dispatchers whose double delivery is being counted.
        const char* prop;
        long clicks;
    } cases[] = {{"pr_chopboard_Grp", 2}, {"to_dishes", 1}};
    for (const auto& [prop, clicks] : cases) {
        SCOPED_TRACE(prop);
        Enter("Kitchen_Space_Scene");  // each leads out of the room
        WalkUntilInView(prop);
        Trace::Take();
        Tap(prop);
        RunFor(0.5);
        EXPECT_EQ(std::ranges::count(TakeTraced("sound"), "item_button"), clicks);
    }
}

TEST_F(Kitchen, APropsNamePicksItsSoundAndWhatIsLogged) {
    ShowPrizes();
    const struct {
        const char* prop;
        const char* sound;
        // The logged type is the piece after the last underscore, so pr_kitchen_drawersframe_02 is
        // logged as just 02. An empty list means that the prop logs no prop_touch at all.
        Names logged;
    } cases[] = {
        {"pr_kitchen_refrigerator", "fridge_se(r)", {"kitchen refrigerator"}},
        {"pr_kitchen_drawersframe_02", "miniframe_se", {"kitchen 02"}},
        {"prize_kitchen_cleanser", "dishsoap_se", {"kitchen cleanser"}},
        {"prize_kitchen_kettle", "kettle_se", {"kitchen kettle"}},
        {"pr_kitchen_mixer", "blender_se", {"kitchen mixer"}},
        {"kitchen_cabine", "openshelf_se", {}},
        {"pr_kitchen_dishwasher", "dishwasher_se(r)", {}},
        {"drawer_touch_l_Area", "drawer_se(r)", {}},
    };
    for (const auto& [prop, sound, logged] : cases) {
        SCOPED_TRACE(prop);
        // Set to a value other than 0, so that the 0 found afterwards must come from the touch.
        rooms::LeadAnimationManager::I()->leadTimer = 9;
        const Answer answer = Touch(prop);
        EXPECT_EQ(answer.sounds, Names{sound});
        EXPECT_EQ(answer.logged, logged);
        EXPECT_EQ(rooms::LeadAnimationManager::I()->leadTimer, 0);
        EXPECT_FALSE(IsBubbleHeld());
    }
    EXPECT_TRUE(Plays("fx_bubble_cleanser"));
    EXPECT_TRUE(Plays("prize_kitchen_kettle/fx_prize"));

    // A name without a listed sound takes another path: it plays LockSound, holds the bubble and
    // leaves the animation idle. With no underscore to cut at, the whole name is logged, in lower
    // case.
    Named("pr_kitchen_toaster").SetName("Sandwich");
    const Answer unlisted = Touch("Sandwich");
    EXPECT_EQ(unlisted.sounds, Names{"LockSound"});
    EXPECT_EQ(unlisted.logged, Names{"kitchen sandwich"});
    EXPECT_TRUE(IsBubbleHeld());
    Step(3);
    EXPECT_EQ(StateOf("Sandwich"), "idle");
}

TEST_F(Kitchen, ASecondTouchCutsThePropsOwnSoundButNotTheNextOnItsSource) {
    Touch("pr_kitchen_refrigerator");
    RunFor(0.3);
    Touch("pr_kitchen_refrigerator");
    // Only 0.3 separates the touches, so the first sound would still be playing; a count of 2
    // would mean that they overlap.
    EXPECT_EQ(CountPlaying("fridge_se(r)"), 1);

    RunFor(5);
    // The fridge's sound has had time to end, and a source it used may now carry one of these
    // twelve. Touching the fridge again must not stop that one, so the count has to stay at
    // twelve.
    constexpr int kOthers = 12;
    for (int other = 0; other < kOthers; ++other)
        rooms::KitchenSceneManager::Instance()->PlaySound("clock_se");
    Touch("pr_kitchen_refrigerator");
    EXPECT_EQ(CountPlaying("clock_se"), kOthers);
}

TEST_F(Kitchen, TheLampSwitchesOnAndOffButNotThroughTheInterface) {
    // Each pass checks the lamp first and touches it afterwards. It is therefore found dark, lit
    // and dark again, and the third touch leaves it lit.
    for (const bool lit : {false, true, false}) {
        EXPECT_EQ(Named("fx_lamplight").IsActive() && Plays("fx_lamplight"), lit);
        EXPECT_EQ(Touch("pr_kitchen_standlight").sounds, Names{"longlamp_se(r)"});
    }
    // While a finger rests on the joystick, even a direct OnTouch is refused, and neither prop
    // makes a sound. The finger is lifted at the end so that it does not stay down.
    hand.Down(drive::PointToMoveTo("Joystick"));
    for (const char* prop : {"pr_kitchen_standlight", "pr_kitchen_drawers"})
        EXPECT_EQ(Touch(prop).sounds, Names{});
    hand.Up();
}

TEST_F(Kitchen, TheCabinetsColliderFollowsItsDoorsAndClosingKeepsTheBubbleHeld) {
    const Vec3 shut = BoundsOf("kitchen_cabine").Center();
    Touch("kitchen_cabine");
    RunFor(1.5);
    // The collider's centre must move with the doors; otherwise a tap would be tested against the
    // place where they stood when shut.
    EXPECT_LT(BoundsOf("kitchen_cabine").Center().x, shut.x - 0.3f);

    Touch("kitchen_cabine");
    RunFor(1);
    // Touch has already taken the trace up to the end of OnTouch, so this sound is one that began
    // during the second that followed.
    EXPECT_EQ(TakeTraced("sound"), Names{"closeshefl_se"});
    EXPECT_NEAR(BoundsOf("kitchen_cabine").Center().x, shut.x, 1e-3f);
    EXPECT_TRUE(IsBubbleHeld());
}

TEST_F(Kitchen, ALeadAnimatorHintsInADrawersPlaceUntilTheNextTouch) {
    auto& drawer = *Named("drawer_touch_l_Area").Get<rooms::TouchableMultiStepAnimation>();
    // Any animator apart from the drawer's own will do; the clock's is borrowed, so that the two
    // can be told apart.
    drawer.leadAnimator = Named("pr_kitchen_clock").Get<Animator>();
    const std::string resting = drawer.leadAnimator->CurrentState().name;
    const std::string shut = drawer.animators.front()->CurrentState().name;
    // It starts disabled, so the changed state below shows that the hint switched it on, and the
    // last check shows that the touch switched it off again.
    drawer.leadAnimator->SetEnabled(false);
    drawer.PlayLeadAnimation();
    RunFor(0.3);
    EXPECT_NE(drawer.leadAnimator->CurrentState().name, resting);
    EXPECT_EQ(drawer.animators.front()->CurrentState().name, shut);
    Touch("drawer_touch_l_Area");
    EXPECT_FALSE(drawer.leadAnimator->IsEnabled());
}

}  // namespace
}  // namespace mibbo
