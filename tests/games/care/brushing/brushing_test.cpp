#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "games/care/brushing/brush_game_manager.h"
#include "games/care/brushing/mibbo_face_controller.h"
#include "games/care/brushing/mibbo_manager.h"
#include "games/care/brushing/screen_fitting.h"
#include "games/care/brushing/ui_manager.h"
#include "games/care/brushing/vcam_manager.h"
#include "games/care/brushing/virus_spawn_manager.h"
#include "support/app_test.h"

namespace mibbo::games::brushing {
namespace {

using testing::Contains;
using testing::Not;

TEST(ScreenFitting, TheNearestShapeWinsAndATieKeepsTheEarlier) {
    struct Case {
        float aspect;
        ScreenType expected;
    };
    const Case cases[] = {
        {2.0f, ScreenType::PHONE},  // nearer to 16:9 than to 21:9
        {1.7778f, ScreenType::PHONE},
        {2.4f, ScreenType::PHONE_WIDE},
        {1.3333f, ScreenType::TABLET},
        {0.5625f, ScreenType::TABLET},  // upright
        {(1.7778f + 1.3333f) / 2, ScreenType::PHONE},
    };
    for (const Case& each : cases)
        EXPECT_EQ(AspectRatioPositionFixer3D::Classify(each.aspect), each.expected) << each.aspect;
}

class BrushGame : public AppTest {
protected:
    void Enter(IVec2 screen = {1280, 720}) {
        options.scene = SCENE_NAME;
        Launch();
        Screen::SetWindowSize(screen);
        app->Start();
        ASSERT_TRUE(RunUntil([] { return BrushGameManager::Instance() != nullptr; }));
    }

    static BrushGameManager& Game() { return *BrushGameManager::Instance(); }
    static VirusSpawnManager& Spawner() { return *Scenes::Find<VirusSpawnManager>(); }
    static SceneObject& Brush() { return *Scenes::Find("BrushSpace/brush", Inactive::Include); }
    static Collider& BrushHead() {
        return *Scenes::Find("brush_model/Interact", Inactive::Include)->Get<Collider>();
    }
    static bool IsActive(std::string_view name) {
        const Ref<SceneObject> object = Scenes::Find(name, Inactive::Include);
        return object && object->IsActive();
    }

    /// What was heard, and what else happened, since the last call.
    void TakeTrace() {
        for (const Json& entry : Trace::Take())
            traced.push_back(entry["kind"].AsString() + " " + entry["name"].AsString());
    }
    bool Traced(const std::string& entry) {
        TakeTrace();
        return std::ranges::find(traced, entry) != traced.end();
    }

    /// Presses the tube once he holds his brush out, for so long, and lets go unless `lift` is false.
    void Squeeze(double seconds, bool lift = true) {
        ASSERT_TRUE(RunUntil([] { return Game().CanPress(); }, 10));
        hand.Down(drive::PointToTouch("pr_toothpaste"));
        RunFor(seconds);
        if (lift) hand.Up();
        Step(3);
    }

    void StartBrushing() {
        Squeeze(1.5);
        ASSERT_TRUE(RunUntil([] { return Game().IsBrushShown(); }, 10));
        start = Brush().Position();
    }

    /// As ten strokes of the brush across it would.
    static void Scrub(ToothVirusManager& germ) {
        for (int stroke = 0; stroke < 10; ++stroke) germ.OnTriggerEnter(BrushHead());
    }

    /// Kills the live germs, and waits for more, until `count` have died.
    static void KillUntil(int count) {
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const Ref<ToothVirusManager>& germ : Scenes::FindAll<ToothVirusManager>()) {
                    if (Spawner().NumberOfKillVirus < count && !germ->IsDying()) Scrub(*germ);
                }
                return Spawner().NumberOfKillVirus >= count;
            },
            40));
    }

    /// The end of the brushing is looked for on the frame after one with a touch.
    void Touch() {
        hand.Tap(drive::PointToTouch("brush_surface"));
        Step(2);
    }

    std::vector<std::string> traced;
    Vec3 start{0};
};

TEST_F(BrushGame, TheLengthOfThePressDecidesHowHeReacts) {
    struct Case {
        double seconds;
        bool lift;
        const char* line;
        const char* state;
    };
    const Case cases[] = {
        {0.6, true, "brush_more_en", "too_little"},
        {1.5, true, "brush_perfect_en", "just_right"},
        // Held still, it is judged at 2 s, with the finger still on the tube.
        {2.6, false, "brush_oh_en", "too_much"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.line);
        traced.clear();
        Enter();
        Squeeze(each.seconds, each.lift);
        EXPECT_FALSE(Game().IsPressing());
        EXPECT_FALSE(Game().CanPress());
        EXPECT_FALSE(IsActive("paste_glow"));
        EXPECT_TRUE(IsActive("held_brush"));
        EXPECT_EQ(Game().GameState(), ToothBrushGameState::step2_brush);
        EXPECT_TRUE(Traced(std::string("sound ") + each.line));
        EXPECT_TRUE(Scenes::Find("Mibbo")->Get<Animator>()->CurrentState().IsName(each.state));
        EXPECT_EQ(Traced("vibrate vibrate"), !each.lift);
        if (!each.lift) hand.Up();
        // Whatever the press, the brushing follows his reaction.
        EXPECT_TRUE(RunUntil([] { return Game().IsBrushShown(); }, 10));
        Step(2);
        EXPECT_TRUE(Traced("sound brush_tovo_en"));
        // He has put his own brush away: the child's is the only one.
        EXPECT_FALSE(IsActive("held_brush"));
    }
}

TEST_F(BrushGame, TheTubeTakesOnePressAndNoneBeforeHeIsReady) {
    Enter();
    RunFor(0.5);
    hand.Down(drive::PointToTouch("pr_toothpaste"));
    Step(3);
    EXPECT_FALSE(Game().IsPressing());
    hand.Up();

    Squeeze(1.5);
    ASSERT_TRUE(Traced("sound toothpaste"));
    traced.clear();
    ASSERT_TRUE(RunUntil([] { return Game().IsBrushShown(); }, 10));
    hand.Tap(drive::PointToTouch("Toothpaste"));
    Step(3);
    EXPECT_FALSE(Game().IsPressing());
    EXPECT_FALSE(Traced("sound toothpaste"));
}

TEST_F(BrushGame, LiftingTheFingerPutsTheBrushBackAndMutesItsLoop) {
    Enter();
    StartBrushing();
    const Vec2 head = drive::PointToTouch("brush_model/Interact");
    hand.Down(head);
    hand.Move(head + Vec2(-120, -90), 0.1);
    EXPECT_GT(glm::distance(Brush().Position(), start), 0.05f);
    EXPECT_TRUE(Game().IsBrushingHeard());

    // Lifted at once, while the glides still run: they stop, and the brush stays at its start.
    hand.Up();
    Step(1);
    RunFor(0.3);
    EXPECT_LT(glm::distance(Brush().Position(), start), 1e-4f);
    EXPECT_FALSE(Game().IsBrushingHeard());
    EXPECT_TRUE(Game().sounds.IsLooping(BrushGameSoundData::BRUSH));

    // A touch away from it carries the brush from its start by as much as the finger moves; it does not jump
    // to the finger. Here 60 pixels are some 0.074 across his face.
    hand.Down(head + Vec2(240, -150));
    hand.Move(head + Vec2(180, -150), 0.3);
    RunFor(0.2);
    EXPECT_NEAR(glm::distance(Brush().Position(), start), 0.074f, 0.01f);
    EXPECT_TRUE(Game().IsBrushingHeard());
    hand.Up();
}

TEST_F(BrushGame, TenStrokesKillAGermAndTheBarFillsBySevenths) {
    Enter();
    StartBrushing();
    std::vector<Ref<ToothVirusManager>> germs = Scenes::FindAll<ToothVirusManager>();
    ASSERT_EQ(germs.size(), 2u);
    // The first two are always a green germ and a purple one.
    EXPECT_THAT(germs[0]->Object().Name() + germs[1]->Object().Name(), testing::HasSubstr("green"));
    EXPECT_THAT(germs[0]->Object().Name() + germs[1]->Object().Name(), testing::HasSubstr("purple"));

    ToothVirusManager& germ = *germs[0];
    for (int stroke = 0; stroke < 9; ++stroke) germ.OnTriggerEnter(BrushHead());
    EXPECT_FALSE(germ.IsDying());
    EXPECT_EQ(Spawner().NumberOfKillVirus, 0);
    germ.OnTriggerEnter(BrushHead());
    germ.OnTriggerEnter(BrushHead());
    EXPECT_EQ(Spawner().NumberOfKillVirus, 1);
    EXPECT_TRUE(Traced("vibrate vibrate"));

    Image& bar = *Scenes::Find("ProgressBar/fill")->Get<Image>();
    RunFor(0.55);
    EXPECT_NEAR(bar.fillAmount, 1.0f / 7, 1e-5f);
    EXPECT_FALSE(germs[0]);

    // No more than three at once: the third comes, and then no other while all three live.
    RunFor(12);
    EXPECT_EQ(Spawner().Alive(), 3);
    EXPECT_EQ(Spawner().NumberOfSpawnVirus, 4);
}

TEST_F(BrushGame, BubblesFoamWhereTheBrushMovesAndStopWhenItRestsOrLeaves) {
    Enter();
    StartBrushing();
    ParticleAreaManager& area = *Scenes::Find("bubble_area_1")->Get<ParticleAreaManager>();
    EXPECT_FALSE(IsActive("bubbles_1"));

    BrushGameManager::isBrushMoving = true;
    area.OnTriggerEnter(BrushHead());
    EXPECT_TRUE(IsActive("bubbles_1"));
    EXPECT_TRUE(area.bubbleParticle->IsPlaying());
    // A finger held still keeps them; one that is lifted, or a new touch, stills them on the next step.
    area.OnTriggerStay(BrushHead());
    EXPECT_TRUE(IsActive("bubbles_1"));
    BrushGameManager::isBrushMoving = false;
    area.OnTriggerStay(BrushHead());
    EXPECT_FALSE(IsActive("bubbles_1"));

    BrushGameManager::isBrushMoving = true;
    area.OnTriggerStay(BrushHead());
    area.OnTriggerExit(BrushHead());
    EXPECT_FALSE(IsActive("bubbles_1"));
}

TEST_F(BrushGame, ALeftOverReactionCannotUndoTheRinse) {
    Enter();
    StartBrushing();
    KillUntil(6);
    ASSERT_TRUE(RunUntil([] { return Spawner().NumberOfSpawnVirus == Spawner().MaxNumberOfVirus; }, 10));
    // The brush slips out of his mouth, and the last germ dies while he still reacts.
    Scenes::Find("no_touch_1")->Get<TouchAreaManager>()->OnTriggerEnter(BrushHead());
    EXPECT_FALSE(Game().IsBrushShown());
    KillUntil(7);
    Touch();
    EXPECT_TRUE(Game().IsGameEnd());

    MibboManager& mibbo = *Scenes::Find<MibboManager>();
    ASSERT_TRUE(
        RunUntil([&] { return mibbo.mibboAnimator->Controller() == mibbo.zuvBrushRinseOutAnimator; }, 3));
    RunFor(3);
    EXPECT_EQ(mibbo.mibboAnimator->Controller(), mibbo.zuvBrushRinseOutAnimator);
    EXPECT_FALSE(Game().IsBrushShown());
    EXPECT_TRUE(RunUntil([&] { return Traced("event game_complete"); }, 20));
    EXPECT_EQ(Game().GameState(), ToothBrushGameState::step3_ending);
}

TEST_F(BrushGame, TheLastGermDiesOutOfSightWhenHisMouthShuts) {
    Enter();
    StartBrushing();
    KillUntil(7);
    Touch();
    ASSERT_TRUE(Game().IsGameEnd());
    ASSERT_FALSE(Scenes::FindAll<ToothVirusManager>().empty());
    for (const Ref<Renderer>& figure : Scenes::Find("germ_spot")->GetAllInChildren<Renderer>())
        EXPECT_FALSE(figure->IsEnabled()) << figure->Object().Name();
}

TEST_F(BrushGame, LeavingStopsEverySoundItStarted) {
    Enter();
    StartBrushing();
    const Vec2 head = drive::PointToTouch("brush_model/Interact");
    hand.Down(head);
    hand.Move(head + Vec2(-60, -80), 0.3);
    ASSERT_TRUE(Game().IsBrushingHeard());
    // A second finger on Home while the first still brushes.
    hand.Down(drive::PointToTouch("HomeButton"), 1);
    Step(3);
    hand.Up(1);
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "BathRoom_Space_Scene"; }, 10));
    hand.Up();
    Step(2);
    for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>(Inactive::Include)) {
        if (!source->IsPlaying() || !source->Clip()) continue;
        EXPECT_THAT(source->Clip()->key, Not(testing::HasSubstr("brushing/"))) << source->Object().Name();
    }
}

TEST_F(BrushGame, HisMouthFollowsTheBrushOnHisOwnShapes) {
    Enter();
    StartBrushing();
    RunFor(0.5);
    MibboFaceController& face = *Scenes::Find<MibboFaceController>();
    SkinnedMeshRenderer& mesh = *face.mibboFaceSMR;
    const auto weight = [&](std::string_view shape) {
        return mesh.BlendShapeWeight(mesh.BlendShapeIndex(shape));
    };
    face.SetZuvFaceIdle();
    EXPECT_FLOAT_EQ(weight("open"), 80);
    EXPECT_FLOAT_EQ(weight("grin"), 100);
    EXPECT_FLOAT_EQ(weight("happy_l"), 14);

    // In the middle, only the opening and the lip follow the brush, which is high on his upper teeth.
    face.ObserveBrushPosition(face.mouthMiddle, face.upperTeeth + 0.03f);
    Step(1);
    EXPECT_NEAR(weight("open"), 70, 0.1f);
    EXPECT_NEAR(weight("mouth_up"), 60, 0.1f);
    EXPECT_FLOAT_EQ(weight("mouth_r"), 0);
    EXPECT_FLOAT_EQ(weight("happy_l"), 14);

    // Well to his right, the mouth slides that way and that eye squints, in full.
    face.ObserveBrushPosition(face.mouthMiddle - 0.2f, face.upperTeeth - 0.1f);
    Step(1);
    EXPECT_FLOAT_EQ(weight("mouth_r"), 38);
    EXPECT_FLOAT_EQ(weight("blink_r"), 5);
    EXPECT_FLOAT_EQ(weight("brows_up"), 40);
    EXPECT_FLOAT_EQ(weight("happy_l"), 12);
    EXPECT_FLOAT_EQ(weight("open"), 80);
    EXPECT_FLOAT_EQ(weight("mouth_l"), 0);

    face.StopObserveBrushPositioning();
    face.InitializeZuvFace();
    for (const char* shape : {"open", "grin", "mouth_r", "blink_r", "brows_up", "happy_l"})
        EXPECT_FLOAT_EQ(weight(shape), 0) << shape;
}

TEST_F(BrushGame, TheEndingLensAndPlaceSuitTheScreen) {
    struct Case {
        IVec2 screen;
        float fieldOfView;
        bool moves;
    };
    for (const Case& each : {Case{{1280, 720}, 6.6f, false}, Case{{1024, 768}, 8.59f, true}}) {
        SCOPED_TRACE(each.screen.x);
        Enter(each.screen);
        RunFor(1);
        Scenes::Find<VCamManager>()->StartStep3CamMoving();
        Step(1);
        const Vec3 placed = Scenes::Find("Ending", Inactive::Include)->LocalPosition();
        Game().ShowBrushingGameEnding();
        Step(2);
        EXPECT_FALSE(IsActive("Mibbo"));
        EXPECT_TRUE(IsActive("Ending"));
        EXPECT_FLOAT_EQ(Scenes::Find("cam_brushing")->Get<VirtualCamera>()->fieldOfView, each.fieldOfView);
        ASSERT_TRUE(RunUntil([] { return IsActive("cam_ending"); }, 10));
        const Vec3 now = Scenes::Find("Ending")->LocalPosition();
        EXPECT_EQ(now != placed, each.moves);
        if (each.moves) EXPECT_EQ(now, Game().tabletEndingPosition);
        EXPECT_FALSE(IsActive("MainUI"));
    }
}

}  // namespace
}  // namespace mibbo::games::brushing
