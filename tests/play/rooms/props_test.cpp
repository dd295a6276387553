/*
 * Runs the kinds of prop and their effects in a gallery scene, with stress on what happens when
 * touches overlap, fail or are cut short. Touch reaches a prop's handlers directly, while Tap goes
 * through the pointer, which matters where the order of hits is under test. Most of the checks
 * turn on shared flags: canTouch is the lock on touching, and isMonitoring is set while a motion
 * has Mibbo. A test that starts a motion therefore waits for a flag or for Mibbo to be free before
 * it starts the next.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/lighting.h"
#include "play/rooms/room_tour.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "rooms/effects/character_effects.h"
#include "rooms/effects/prop_effects.h"
#include "rooms/hints/touch_lead_manager.h"
#include "rooms/interactions/interaction_anim.h"
#include "rooms/interactions/interaction_particle.h"
#include "rooms/props/common_touchable_system.h"
#include "rooms/props/reward_effect_player.h"

namespace mibbo::rooms {
namespace {

namespace CommonUtilities = shell::CommonUtilities;
using Names = std::vector<std::string>;

class PropGallery : public RoomTour {
protected:
    void SetUp() override { Enter("PropGallery_Space_Scene"); }

    template <class T>
    static T& Part(const std::string& prop) {
        return *Named(prop).Get<T>();
    }

    /// For a prop of any kind, in view or not.
    static void Touch(const std::string& prop) {
        // The pointer stays where it was released, and from the joystick it would shield every prop.
        Input::Submit(Input::ContactEvent{Input::ContactEvent::Kind::Move, 0, {640, 400}});
        Step();
        // A prop may carry more than one of these parts, and each one present gets the touch in
        // this order. A prop with none of them is passed over silently.
        if (const auto typed = Named(prop).Get<CommonTouchableSystem>()) typed->OnTouch();
        if (const auto effects = Named(prop).Get<TouchableEffectSystem>()) effects->OnTouch();
        if (const auto touchable = Named(prop).Get<ITouchable>()) touchable->OnTouch(Vec3(0));
    }

    static Json::Array TakePropTouches() {
        Json::Array touches;
        for (const Json& entry : Trace::Take()) {
            if (entry["kind"] == Json("event") && entry["name"] == Json("prop_touch"))
                touches.push_back(entry["params"]);
        }
        return touches;
    }
};

TEST_F(PropGallery, EveryKindOfPropAnswersAndLetsMibboGo) {
    Visit({"pr_lamp", "pr_flowers", "pr_top", "pr_jack", "pr_dice", "pr_drum", "pr_trampoline", "pr_radio",
           "pr_playmate", "pr_bell", "pr_ToiletPaper", "pr_perfume", "pr_potty", "pr_hammer"});
    EXPECT_FALSE(Named("surprise").IsActive());
    EXPECT_TRUE(Part<Collider>("pr_hammer").IsEnabled());
    EXPECT_TRUE(Part<SceneLight>("lamplight").IsEnabled()) << "the lamp did not light up";
    EXPECT_TRUE(Named("shade").IsActive());
    EXPECT_TRUE(Part<ParticleSystem>("glow").IsPlaying());
}

TEST_F(PropGallery, TapsPassThroughMibboButNotThroughAPropThatRefuses) {
    // The camera is held still because Mibbo is moved below; if it followed him, the point and the
    // ray would no longer match the paper.
    Part<CameraBoundaryFollow>("Main Camera").freezeCameraFollow = true;
    const Vec2 point = drive::PointToTouch("pr_ToiletPaper");
    const Ray ray = Camera::Main()->ScreenToRay(point);
    // The agent is switched off before he is placed, so that it cannot pull him back to walkable
    // ground. He then stands on the ray at 10, nearer than pr_top at 25.
    Mibbo().Get<WalkAgent>()->SetEnabled(false);
    Mibbo().SetPosition(ray.At(10) - kUp);
    Named("pr_top").SetPosition(ray.At(25) - kUp / 2.f);
    Trace::Take();

    // The first tap meets a closed lock, so the paper refuses it, and it must not go on to pr_top
    // behind. The second passes through Mibbo to the paper. Together they leave exactly one log
    // entry, the paper's.
    CommonUtilities::canTouch = false;
    hand.Tap(point);
    CommonUtilities::canTouch = true;
    hand.Tap(point);
    const Json::Array touches = TakePropTouches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0]["scene_name"], Json("propgallery"));
    EXPECT_EQ(touches[0]["prop_type"], Json("pr_toiletpaper"));

    Tap("pr_radio");
    // This kind of prop logs its room under the key scene, where the paper uses scene_name.
    EXPECT_EQ(TakePropTouches().at(0)["scene"], Json("propgallery"));
}

TEST_F(PropGallery, ThePaperTakesTurnsAndItsSoundIsNotRestarted) {
    Trace::Take();
    for (const char* state : {"topple", "rise", "topple"}) {
        Tap("pr_ToiletPaper");
        EXPECT_EQ(StateOf("pr_ToiletPaper"), state);
    }
    // Three quick taps change the state each time but start the sound once, since it is still
    // playing at the second and third.
    EXPECT_EQ(TakeTraced("sound"), Names{"gallery_ring"});
}

TEST_F(PropGallery, AnEffectThatFailsDoesNotStopTheNext) {
    // Taking away the object makes this effect fail. The fault is counted, the particle effect
    // after it still plays, and the lock is open again at the end.
    Part<ShowMotionEffect>("pr_jack").showObject = nullptr;
    Touch("pr_jack");
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_TRUE(Part<ParticleSystem>("burst").IsPlaying());
    EXPECT_TRUE(CommonUtilities::canTouch);
}

TEST_F(PropGallery, ATeleportingPropHoldsTheLockUntilItsReactionEnds) {
    for (const bool hides : {false, true}) {
        // He starts well away, at x -6, so that finding him near x 2 proves the jump. He is put
        // back for the second pass, which would otherwise begin at the goal.
        Mibbo().SetPosition({-6, 0, 0});
        Part<CommonTouchableSystem>("pr_bell").m_NeedToHideCharacter = hides;
        Trace::Take();
        Touch("pr_bell");
        ASSERT_TRUE(RunUntil([] { return StateOf("pr_bell") == "spin"; }));
        RunFor(0.5);
        EXPECT_FALSE(CommonUtilities::canTouch);
        EXPECT_NEAR(Mibbo().Position().x, 2, 0.1);
        ExpectMibboFree();
        // The same prop logs its touch only when it does not hide Mibbo.
        EXPECT_EQ(TakePropTouches().size(), hides ? 0u : 1u);
    }
}

TEST_F(PropGallery, NoSecondMotionStartsWhileOneHasMibbo) {
    const Names acted{"pr_drum", "pr_trampoline", "pr_potty", "pr_hammer", "pr_perfume", "pr_playmate"};
    for (const std::string& first : acted) {
        SCOPED_TRACE(first);
        // From close by, so that the stand-in is acting while the others are touched.
        Mibbo().SetPosition(Named(first).Position() - kForward);
        Touch(first);
        ASSERT_TRUE(RunUntil([] { return CommonUtilities::isMonitoring; }));
        int most = 0;
        for (int round = 0; round < 10; ++round) {
            // The prop that is already acting is touched again too. Each Touch also runs a step,
            // so the sixty touches are spread over the motion instead of falling in one frame.
            for (const std::string& other : acted) Touch(other);
            Part<RewardEffectPlayer>("pr_hammer").PlayRewardBrush();
            most = std::max(most, CountMibbos());
        }
        EXPECT_LE(most, 1);
        ExpectMibboFree();
        EXPECT_FALSE(IsBubbleHeld());
    }
}

TEST_F(PropGallery, AMotionThatNeverBeginsIsGivenUp) {
    // The actors wait as inactive objects. With their animators disabled, a motion takes Mibbo but
    // its state never starts, and he must still be let go.
    for (const auto& actor : Scenes::FindAll<Animator>(Inactive::Include)) {
        if (!actor->Object().IsActiveSelf()) actor->SetEnabled(false);
    }
    for (const char* prop : {"pr_drum", "pr_trampoline", "pr_potty", "pr_hammer", "pr_perfume"}) {
        SCOPED_TRACE(prop);
        Touch(prop);
        ASSERT_TRUE(RunUntil([] { return CommonUtilities::isMonitoring; }));
        ExpectMibboFree();
    }
    Part<RewardEffectPlayer>("pr_hammer").PlayRewardBrush();
    ExpectMibboFree();
}

TEST_F(PropGallery, LeavingDuringAMotionDoesNotBlockLaterOnes) {
    WalkUntilInView("door_annex");
    Touch("pr_hammer");
    Tap("door_annex");
    // The motion must still have Mibbo when the room is left; otherwise the check after the load
    // would prove nothing.
    ASSERT_TRUE(CommonUtilities::isMonitoring);
    AwaitScene("PropAnnex_Space_Scene");
    EXPECT_FALSE(CommonUtilities::isMonitoring);
}

TEST_F(PropGallery, TheSpeechBubbleComesBackAfterEveryKindOfReaction) {
    const std::vector<std::function<void()>> reactions{
        [] { Touch("pr_flowers"); }, [] { Touch("pr_radio"); }, [] { Touch("pr_potty"); },
        [] { Part<RewardEffectPlayer>("pr_hammer").PlayRewardBrush(); }};
    for (const auto& react : reactions) {
        react();
        // Seeing the bubble go first is needed, as it is there at the start and the second wait
        // would otherwise succeed at once.
        ASSERT_TRUE(RunUntil([] { return !Named("SpeechBubble").IsActive(); }));
        EXPECT_TRUE(RunUntil([] { return Named("SpeechBubble").IsActive(); }, 20));
    }
}

TEST_F(PropGallery, EachPerfumeComesUpAndBringsItsOwnSound) {
    std::set<std::string> states;
    for (int spray = 0; spray < 20; ++spray) {
        Touch("pr_perfume");
        ASSERT_TRUE(RunUntil([] { return Named("actor_of_gallery_bottle").IsActive(); }));
        // A few steps let the actor enter its state before the name is read; read too early, it
        // could still be the earlier one.
        Step(3);
        states.insert(StateOf("actor_of_gallery_bottle"));
        ASSERT_TRUE(RunUntil([] { return CommonUtilities::canTouch; }));
        Step(3);
    }
    // The set keeps each state once, so twenty sprays must have brought up three different ones.
    EXPECT_EQ(states.size(), 3u);
    EXPECT_EQ(Part<AudioSource>("pr_perfume").Clip()->Name(), "perfume_se");
}

TEST_F(PropGallery, OnlyInTheBathroomDoesAPrizesNameChooseItsReaction) {
    Part<CommonTouchableSystem>("pr_hammer").effectType = CommonTouchableSystem::EffectType::Motion_Reward;
    Named("pr_hammer").SetName("prize_HairBrush");
    // The prop and its name stay the same and only the current scene's name changes. In Yard the
    // prize takes the general spin; in BathRoom its name selects a state of its own.
    for (const auto& [scene, state] :
         {std::pair{"Yard", "spin"}, {"BathRoom", "ani_bathroom_hairbrush_hide"}}) {
        Scenes::Create(scene);
        Scenes::SetCurrent(scene);
        Touch("prize_HairBrush");
        Step(3);
        EXPECT_EQ(StateOf("prize_HairBrush"), state);
        ExpectMibboFree();
        RunFor(1);
        EXPECT_EQ(StateOf("prize_HairBrush"), "idle");
    }
}

TEST_F(PropGallery, AZoneAdmitsOnlyAMibboWhoStandsInIt) {
    auto& effect = Part<CharacterMotionEffect>("pr_drum");
    effect.spawnPoint = SceneObject::Create("zone");
    // The box is 2 wide and centred on x 5, so it reaches from 4 to 6. Mibbo is outside at first,
    // and at 4.2 he is just within.
    effect.spawnPoint->Add<BoxCollider>([](BoxCollider& box) { box.size = Vec3(2); });
    effect.spawnPoint->SetPosition({5, 0, 0});
    EXPECT_FALSE(effect.CanHandle());
    Mibbo().SetPosition({4.2f, 0, 0});
    EXPECT_TRUE(effect.CanHandle());
}

TEST_F(PropGallery, PausedMusicAlwaysComesBackAtItsOwnVolume) {
    auto& music = Part<AudioSource>("Music");
    const float volume = music.volume;
    for (const bool stopsAtOnce : {true, false}) {
        Part<InteractionParticle>("pr_radio").m_UseImmediateStop = stopsAtOnce;
        // The second tap of each pair comes during the effect, and the second pair during the fade.
        for (int pair = 0; pair < 2; ++pair) {
            Tap("pr_radio");
            EXPECT_FALSE(music.IsPlaying());
            Tap("pr_radio");
            // With an immediate stop, the second tap ends the effect and the music is back at
            // once. Without it, the music stays off until the effect has run out.
            EXPECT_EQ(music.IsPlaying(), stopsAtOnce);
            ASSERT_TRUE(RunUntil([&] { return music.IsPlaying(); }));
            RunFor(0.5);
            // The music returns quietly and rises. The second pair is tapped during that rise, so
            // a prop that noted the volume of the moment would bring back too low a one, which the
            // exact comparison after the loop would catch.
            EXPECT_LT(music.volume, volume / 2);
        }
        RunFor(2);
        EXPECT_EQ(music.volume, volume);
    }
}

TEST_F(PropGallery, ACountedParameterWrapsWithItsOwnSound) {
    auto& prop = Part<InteractionAnim>("pr_flowers");
    prop.m_AnimParam = {.animParamType = AnimParam::AnimParamType::Int,
                        .animator = Named("pr_flowers").Get<Animator>(),
                        .animParamName = "count",
                        .parameterValueIntMax = 3};
    prop.m_ResetSound = Sound::Silence("wrapped", 0.1f);
    // Each round touches twice in quick succession, and only the first touch counts. The values
    // sent are 1, 2, 3 and then 1 again; the reset sound belongs to the 3, which reaches the
    // maximum, not to the 1 that follows.
    for (const int sent : {1, 2, 3, 1}) {
        Trace::Take();
        Touch("pr_flowers");
        Touch("pr_flowers");
        EXPECT_EQ(prop.m_AnimParam.animator->GetInt("count"), sent);
        EXPECT_EQ(TakeTraced("sound"), Names{sent == 3 ? "wrapped" : "rustle"});
        RunFor(2);
    }
}

TEST_F(PropGallery, ATouchPutsOffTheIdleHint) {
    // Half of the wait passes before the touch. The hint must then come 10 after the touch; if the
    // touch did not restart the wait, it would come after about 5.
    RunFor(5);
    Touch("pr_top");
    const double touched = Time::Now();
    ASSERT_TRUE(RunUntil([] { return StateOf("pr_top") == "lead"; }));
    EXPECT_NEAR(Time::Now() - touched, 10, 0.1);
}

TEST_F(PropGallery, SlowHintsNeverPickOnePropTwiceRunning) {
    auto& hints = Part<TouchLeadManager>("room");
    hints.m_WaitTime = 2;
    hints.StartTouchLead();
    // Moves the checks 0.3 past the start of each hint, so that they do not fall on the moment of
    // change.
    RunFor(0.3);
    std::optional<bool> wasBell;
    for (int hint = 0; hint < 6; ++hint) {
        RunFor(2);
        const bool isBell = StateOf("pr_bell") == "lead";
        // Exactly one of the two props may be hinting: neither and both fail alike.
        EXPECT_NE(isBell, StateOf("pr_flowers") == "lead");
        // The exchange stores the new answer and gives back the last. On the first pass that is an
        // empty optional, which differs from both true and false, so nothing is compared too
        // early.
        EXPECT_NE(std::exchange(wasBell, isBell), isBell);
    }
}

// Uses RoomTour itself, because PropGallery would enter the gallery first.
TEST_F(RoomTour, EachDeveloperButtonPlaysItsOwnBathroomPrize) {
    Enter("BathroomPrizes");
    const std::pair<std::string, const char*> prizes[] = {
        {"qel", "bath_octopus"},      {"duck", "bath_squeaks"},   {"tower", "bath_cups"},
        {"sticker", "bath_stickers"}, {"brush", "bath_brushing"}, {"diffuser", "bath_scent"}};
    for (const auto& [prize, sound] : prizes) {
        Trace::Take();
        Tap("btn_" + prize);
        EXPECT_EQ(std::ranges::count(TakeTraced("sound"), sound), 1) << prize;
        EXPECT_EQ(CountMibbos(), 1);
        // The next button is pressed only when the waiting figure is back, so one prize's motion
        // cannot swallow the next.
        ASSERT_TRUE(RunUntil([] { return Named("waiting").IsActive(); }));
    }
}

}  // namespace
}  // namespace mibbo::rooms
