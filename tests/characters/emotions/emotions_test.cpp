/*
 * Tests how feelings are asked for, acted and ended, for Mibbo, his family, the brother in the
 * bathroom and the emotion wheel. A key or a button leads to an animation state and an effect; the
 * tests let time run in measured steps and read the states, rotations, effects and traced sounds.
 * Many checks come in pairs just before and just after a limit, so the durations passed to RunFor
 * belong together and cannot be changed singly. The open and active flags are static and outlive a
 * scene, which is why several tests open another room and read them again.
 */
#include "characters/emotions/emotion_control.h"
#include "characters/emotions/emotion_set_repository.h"
#include "characters/emotions/emotion_utils.h"
#include "characters/emotions/emotion_vfx.h"
#include "characters/emotions/emotion_vfx_player.h"
#include "characters/family/bathroom_emotion_controller.h"
#include "characters/family/emotion_area.h"
#include "characters/family/family_emotion_control.h"
#include "characters/wheel/emotion_controller.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/text.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "support/rehearsal_test.h"

namespace mibbo::characters {
namespace {

class EmotionsTest : public RehearsalTest {
protected:
    static FamilyEmotionControl& Member(std::string_view name) {
        return *Named(name).Get<FamilyEmotionControl>();
    }

    // The player stands for the one who asks, so a test that depends on the direction places him
    // first.
    static void Ask(FamilyEmotionControl& member, std::string_view key) {
        member.PlayEmotion(Player(), key, Named("ch_mibi"), The<PlayerMovementJoystick>());
    }
};

TEST(EmotionKeys, TheFirstKnownWordDecides) {
    // The rank of the known words decides, not their place in the key: "hi smile" gives 2 for
    // smile, though hi alone gives 5. Case counts, so "Dance" is unknown and gives 0, the same as
    // crying and the empty key.
    const std::pair<std::string, int> keys[] = {{"crying", 0}, {"angry", 1}, {"hi smile", 2}, {"heart", 3},
                                                {"dance", 4},  {"hi", 5},    {"Dance", 0},    {"", 0}};
    for (const auto& [key, id] : keys) EXPECT_EQ(EmotionUtils::GetEmotionIndex(key), id) << key;
}

TEST_F(EmotionsTest, EveryVariantOfEveryCharacterHasItsStateAndSound) {
    for (const auto& repository : Scenes::FindAll<EmotionSetRepository>()) {
        SceneObject& character = repository->Object();
        for (int id = 0; id <= 5; ++id) EXPECT_TRUE(repository->PickRandom(id)) << character.Name() << id;
        for (const auto& [id, set] : repository->entries) {
            EXPECT_TRUE(character.GetInChildren<Animator>()->HasState(set.animationClipName));
            // Looking up the effect also starts it, so the character needs a player that has this
            // effect, and the effect needs a sound.
            EXPECT_TRUE(character.Get<EmotionVFXPlayer>()->PlayParticleSystem(set.vfx)->GetAudioClip());
        }
    }
}

TEST_F(EmotionsTest, ANewEffectEndsTheLastWhichIsUsedAgain) {
    EmotionVFXPlayer& player = *Player().Get<EmotionVFXPlayer>();
    const auto& entries = Player().Get<EmotionSetRepository>()->entries;
    const auto first = player.PlayParticleSystem(entries[0].value.vfx);
    RunFor(2);
    const auto second = player.PlayParticleSystem(entries[1].value.vfx);
    EXPECT_FALSE(first->Object().IsActive());
    // The two waits lie on either side of the effect's end, 0.1 seconds before it and 0.1 seconds
    // after it.
    RunFor(second->GetDuration() - 0.1);
    EXPECT_TRUE(second->Object().IsActive());
    RunFor(0.2);
    EXPECT_FALSE(second->Object().IsActive());
    // Getting the same object back shows that an ended effect is kept and started again, not made
    // anew.
    EXPECT_TRUE(player.PlayParticleSystem(entries[0].value.vfx) == first);
}

TEST_F(EmotionsTest, TheTabHoldsTheBubbleAndClosesWithTheRoom) {
    Tap("btn_mood");
    // The bubble comes within 9 seconds when the tab is closed, as the last check shows, so 12
    // seconds without it mean that the tab holds it back.
    RunFor(12);
    EXPECT_FALSE(Named("SpeechBubble").IsActive());
    Tap("Joystick");
    EXPECT_FALSE(EmotionControl::isOpen());

    // Opening the same room afresh and going to another scene must both clear the static flag.
    for (const char* next : {kRoom, "PrototypeMovementScene"}) {
        RunFor(0.5);
        Tap("btn_mood");
        ASSERT_TRUE(EmotionControl::isOpen());
        Open(next);
        EXPECT_FALSE(EmotionControl::isOpen()) << next;
    }
    Open(kRoom);
    EXPECT_FALSE(Named("btn_mood_dance").IsActive());
    EXPECT_TRUE(RunUntil([] { return Named("SpeechBubble").IsActive(); }, 9));
}

TEST_F(EmotionsTest, FamilyAnswersOnlyWithinReachAndInsideItsArea) {
    FamilyEmotionControl& dad = Member("ch_dad");
    SceneObject& visitor = SceneObject::Create("visitor");
    // The reach includes its edge: 6 units away still counts and 6.01 does not.
    visitor.SetPosition(dad.Object().Position() - Vec3{6, 0, 0});
    EXPECT_TRUE(dad.CanPlayEmotion(visitor));
    visitor.SetPosition(dad.Object().Position() - Vec3{6.01f, 0, 0});
    EXPECT_FALSE(dad.CanPlayEmotion(visitor));

    // The area spans x from 7 to 9, so 8 lies at its centre and 11 well outside.
    dad.emotionArea = Place(R"({"name": "area", "at": [8, 0, 0], "components": [
        {"type": "SphereCollider", "fields": {"radius": 1, "isTrigger": true}}, {"type": "EmotionArea"}]})")
                          .Get<EmotionArea>();
    for (const auto& [x, answers] : {std::pair{8.f, true}, {11.f, false}}) {
        Player().SetPosition({x, 0, 0});
        // The trigger needs a few steps to notice that the player has entered or left.
        Step(3);
        EXPECT_EQ(dad.CanPlayEmotion(Player()), answers) << x;
    }
}

TEST_F(EmotionsTest, FamilyTurnsAsFarAsItsModeAllowsAndBackAgain) {
    using enum FamilyEmotionLookMode;
    FamilyEmotionControl& pemi = Member("ch_sis");
    const Quat rest = pemi.Object().Rotation();
    // From here a full turn towards him is 135 degrees. The clamped mode stops at 60 of them.
    Player().SetPosition(pemi.Object().Position() + Vec3{1.5f, 0, 1.5f});
    const std::pair<FamilyEmotionLookMode, float> modes[] = {{SmoothTowardPlayer, 135},
                                                             {SmoothTowardPlayerClampedYaw, 60},
                                                             {InstantRotationOffsetFromOriginal, 60}};
    for (const auto& [mode, degrees] : modes) {
        pemi.lookMode = mode;
        Ask(pemi, "dance");
        // The instant mode gets no time at all, so a turn that was eased in would fail here.
        RunFor(mode == InstantRotationOffsetFromOriginal ? 0 : 3);
        EXPECT_NEAR(AngleBetween(rest, pemi.Object().Rotation()), degrees, 1);
        // She has to be back at rest before the next mode starts, since the angles are all
        // measured from `rest`.
        RunFor(4.2);
        EXPECT_NEAR(AngleBetween(rest, pemi.Object().Rotation()), 0, 0.2);
    }
}

TEST_F(EmotionsTest, DadLiftsTheCameraOnceUntilTheNextTouch) {
    // A reference, so it follows the camera's live value, while `usual` below is a copy of the
    // height before any lift.
    const float& height = The<rooms::CameraBoundaryFollow>().charcterOffset.y;
    const float usual = height;
    const Quat rest = Named("ch_dad").Rotation();
    Player().SetPosition({7, 0, 0});
    // The second request comes while the camera is still up. The height must stay at 4, not grow
    // by another lift.
    for (const char* key : {"smile", "heart"}) {
        Ask(Member("ch_dad"), key);
        RunFor(2);
        EXPECT_EQ(height, 4);
        EXPECT_EQ(Named("ch_dad").Rotation(), rest);
    }
    // The tap restores the height at once, with no time run before the check.
    hand.Tap({640, 600});
    EXPECT_EQ(height, usual);
}

TEST_F(EmotionsTest, BrotherTurnsForFeelingsOnlyAndRestartsHisCloud) {
    auto& brother = The<BathroomEmotionController>();
    const Quat rest = Named("ch_bro").Rotation();
    // Twenty degrees tell a real turn from the small sway of an animation.
    const auto turned = [&] { return AngleBetween(rest, Named("ch_bro").Rotation()) > 20; };
    brother.ClickNPC("Walk");
    RunFor(1);
    EXPECT_EQ(StateOf("ch_bro"), "Walk");
    EXPECT_FALSE(turned());

    brother.ClickNPC("Smile");
    RunFor(1);
    EXPECT_TRUE(turned());
    RunFor(2);
    EXPECT_FALSE(turned());

    // The second request falls 3 seconds after the first. The cloud is still there at 6 seconds
    // and gone at 7, so its time counts from the last request.
    for (int request = 0; request < 2; ++request) {
        brother.ClickNPC("Sad");
        RunFor(3);
        EXPECT_TRUE(Named("fx_sad").IsActive());
    }
    RunFor(1);
    EXPECT_FALSE(Named("fx_sad").IsActive());
}

TEST_F(EmotionsTest, BrothersFidgetingIsHeardOnlyNearby) {
    for (const auto& [x, heard] : {std::pair{4.f, 0}, {-3.f, 1}}) {
        Player().SetPosition({x, 0, 0});
        RunFor(5);
        // Taking the sounds also empties the list, so the second place is not charged with what
        // was heard at the first.
        EXPECT_EQ(std::ranges::count(TakeTraced("sound"), "tasko_toe_taps"), heard) << x;
    }
}

TEST_F(EmotionsTest, DeveloperToggleHidesTheBrothersButtons) {
    EXPECT_TRUE(Named("NpcTestButton").IsActive());
    const Text& label = *Named("btn_npc_test/label").Get<Text>();
    EXPECT_EQ(label.text, "Disable NPC Test Mode in Bathroom");
    Tap("btn_npc_test");
    EXPECT_EQ(label.text, "Enable NPC Test Mode in Bathroom");
    // The default given here is 1, so a result of 0 can only come from a stored value.
    EXPECT_EQ(StoredSettings::GetInt("NPCTestEnabled", 1), 0);
    Open(kRoom);
    EXPECT_FALSE(Named("NpcTestButton").IsActive());
}

TEST_F(EmotionsTest, WheelCannotReopenWhileFadingAndLeavesNoFlagBehind) {
    Open("EmotionWheelScene");
    auto& wheel = The<EmotionController>();
    Tap("Player_mibbo");
    RunFor(1.5);
    EXPECT_TRUE(EmotionController::IsUIOpen());
    Tap("Btn_Heart");
    // The wheel is still fading out, so it is visible but no longer counts as open. This call must
    // not turn the fade round.
    wheel.ShowUI();
    EXPECT_TRUE(wheel.IsVisible());
    EXPECT_FALSE(EmotionController::IsUIOpen());

    // By now the fade is over, and the same tap that was too early before opens the wheel again.
    RunFor(0.4);
    Tap("Player_mibbo");
    EXPECT_TRUE(EmotionController::IsUIOpen());
    // The room is left with the wheel open, so nothing but the scene change can clear the flag.
    Open(kRoom);
    EXPECT_FALSE(EmotionController::IsUIOpen());
}

TEST_F(EmotionsTest, WheelEmotionKeepsTouchesAwayAndTheSisterAnswersWhenNear) {
    Open("EmotionWheelScene");
    auto& wheel = The<EmotionController>();
    const std::string heart = "ch_baby_ending_balloon1_ani";
    const float seconds = wheel.GetClipLength(heart);
    wheel.StartRoutine(wheel.PlayAndReset(heart, seconds));
    // This touch on the floor would send him walking. He must still be at the origin once the clip
    // has run out.
    hand.Tap({900, 200});
    // The emotion stays active for a while after the clip: still on at 2 seconds past its end, off
    // at 2.4.
    RunFor(seconds + 2);
    EXPECT_TRUE(EmotionController::IsEmotionActive());
    EXPECT_TRUE(IsAt(Player(), {0, 0, 0}));
    RunFor(0.4);
    EXPECT_FALSE(EmotionController::IsEmotionActive());

    // The far place comes first, so that an answer from the near one cannot still be playing when
    // silence is expected.
    for (const auto& [x, answers] : {std::pair{4.f, false}, {0.f, true}}) {
        Player().SetPosition({x, 0, 0});
        Tap("btn_heart");
        EXPECT_EQ(StateOf("ch_sis") == "ch_sis_main_pinata2", answers) << x;
    }
}

TEST_F(EmotionsTest, WheelEffectHangsOverHisHeadForItsTime) {
    Open("EmotionWheelScene");
    The<EmotionController>().SpawnEffect(1, Assets::Load<Template>("sister_hearts"));
    // The effect is given 1 second: it must be there at 0.9 and gone at 1.1.
    RunFor(0.9);
    ASSERT_TRUE(Scenes::Find("sister_hearts(Clone)"));
    EXPECT_TRUE(IsAt(Named("sister_hearts(Clone)"), Player().Position() + Vec3{0, 1.8f, 0}));
    RunFor(0.2);
    EXPECT_FALSE(Scenes::Find("sister_hearts(Clone)"));
}

TEST_F(EmotionsTest, HisToyIsPutAwayWhileHeCriesAndBackWhenHeWalksOff) {
    // The toy hangs on this hand point, and shrinking the point puts the toy away without
    // destroying it. The scale must return to exactly full size.
    const SceneObject& paw = *Named("ch_mibi").FindDescendant("point_hand_r");
    The<EmotionControl>().tearButtonDidClick();
    RunFor(1);
    EXPECT_LT(paw.LocalScale().x, 0.05f);
    Tap("Joystick");
    RunFor(0.5);
    EXPECT_FLOAT_EQ(paw.LocalScale().x, 1);
}

}  // namespace
}  // namespace mibbo::characters
