/*
 * Runs animations, pooled objects, sounds, effects, hosted games, contacts and liquid through
 * engine time and checks how each one ends. Most tests collect callbacks in a counter or a string
 * of letters, so a callback that is missing, repeated or out of order shows in one comparison. The
 * pooled players are then asked again, to see that a finished object comes back once and without
 * its old listeners. Frames pass only in Step and the Run calls, so checks placed before them see
 * the state at the moment of the call.
 */
#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/animator_util.h"
#include "framework/animation/skeleton_anim_util.h"
#include "framework/interactive/audio_system.h"
#include "framework/interactive/game_player.h"
#include "framework/interactive/particle_system_player.h"
#include "framework/interactive/physics_2d_event_sender.h"
#include "framework/objects/obj_pool.h"
#include "framework/toolbox/wobble.h"
#include "support/app_test.h"

namespace mibbo::framework {
namespace {

using namespace InteractiveCore;

class PlayersTest : public AppTest {
protected:
    // The text goes between the brackets of a JSON array: component objects parted by commas, or
    // nothing for a bare object. Doubled braces are how fmt writes a literal one.
    static Asset<Template> TemplateOf(std::string_view components) {
        auto made = std::make_shared<Template>();
        made->data = Json::Parse(fmt::format(R"({{"name": "thing", "components": [{}]}})", components));
        return made;
    }

    /// Has the clips "open", of 0.3 s, and "close", of 0.2 s.
    static SceneObject& Figure() { return Assets::Load<Template>("popups/modal_panel")->Instantiate(); }

    // Measures on the engine's clock. The end is noticed between frames, so a result can exceed
    // the clip's length by a frame and callers allow a tolerance. A routine that never waits takes
    // exactly 0.
    static double SecondsTaken(Routine routine) {
        const double start = Time::Now();
        const RoutineHandle running = StartTask(std::move(routine));
        RunUntil([&] { return !running.IsRunning(); });
        return Time::Now() - start;
    }
};

TEST_F(PlayersTest, AnAnimatorIsAwaitedAtItsSpeedAndAnUnknownStateIsNot) {
    const Ref<Animator> animator = Figure().Get<Animator>();
    int actions = 0;
    // The clip lasts 0.2 s and plays at a speed of 0.2, hence 1 s.
    EXPECT_NEAR(
        SecondsTaken(AnimatorUtil::PlayAndWait(animator, "close", [&] { ++actions; }, 0.2f)), 1, 0.05);
    // The finished clip is still the current state, so IsPlaying does not mean that it is still
    // moving.
    EXPECT_TRUE(AnimatorUtil::IsPlaying(animator, "close"));
    // An unknown state ends the wait at once, leaves one fault and does not run the action. A null
    // animator leaves the clock untouched and also skips the action, so the count stays at 1.
    EXPECT_LT(SecondsTaken(AnimatorUtil::PlayAndWait(animator, "dance", [&] { ++actions; })), 0.02);
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(SecondsTaken(AnimatorUtil::PlayAndWait(nullptr, "close", [&] { ++actions; })), 0);
    EXPECT_EQ(actions, 1);
}

TEST_F(PlayersTest, ASkeletonPlaysAListAndLoopsOnlyItsEnd) {
    SceneObject& figure = Figure();
    const Ref<SkeletonGraphic> skeleton = figure.Add<SkeletonGraphic>();
    const auto state = [&] { return figure.Get<Animator>()->CurrentState(); };
    SkeletonAnimUtil::PlayList(skeleton, {"open", "close"}, true);
    RunFor(0.2);
    EXPECT_EQ(state().name, "open");
    RunFor(2);
    EXPECT_EQ(state().name, "close");
    // By now close has run for about 1.9 s, or 9.5 rounds. A value below 1.2 shows that each round
    // starts its time afresh.
    EXPECT_LT(state().normalizedTime, 1.2f);

    SkeletonAnimUtil::Stop(skeleton);
    Step(2);
    EXPECT_EQ(figure.LocalScale(), Vec3{1});
    EXPECT_NEAR(SecondsTaken(SkeletonAnimUtil::PlayAndWait(skeleton, "open")), 0.3, 0.02);
    EXPECT_NEAR(SecondsTaken(SkeletonAnimUtil::PlayListAndWait(skeleton, {"open", "close"})), 0.5, 0.02);
    // Unlike the animator's helper, which only records a fault, this one throws.
    EXPECT_THROW(SkeletonAnimUtil::Play(skeleton, "dance"), std::invalid_argument);

    skeleton->skins = {{"plain", {figure.FindChild("paper")}}, {"fancy", {figure.FindChild("badge")}}};
    SkeletonAnimUtil::ChangeSkin(skeleton, "fancy");
    // A skin that is not listed leaves the current one showing; fancy is still checked below.
    SkeletonAnimUtil::ChangeSkin(skeleton, "unknown");
    EXPECT_FALSE(figure.FindChild("paper")->IsActive());
    EXPECT_TRUE(figure.FindChild("badge")->IsActive());
}

TEST_F(PlayersTest, APoolNeverHandsOutOneObjectTwice) {
    ObjPool pool;
    pool.objTemplate = TemplateOf("");
    SceneObject& shelf = SceneObject::Create("shelf");
    const Ref<SceneObject> first = pool.GetObj(&shelf);
    pool.Recycle(first);
    // Recycled twice on purpose. Were it stored twice, the two GetObj calls below would hand out
    // the same object.
    pool.Recycle(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first, &pool.GetObj(nullptr));
    // A null parent leaves the object where it was.
    EXPECT_EQ(first->Parent(), &shelf);
    EXPECT_NE(first, &pool.GetObj(&shelf));

    // Both objects are in use at this point, and Clear removes them all the same. They are gone
    // after the next frame.
    pool.Clear();
    Step();
    EXPECT_EQ(shelf.ChildCount(), 0);
}

TEST_F(PlayersTest, ASoundsSourceReturnsOnceHoweverItEnds) {
    AudioSystem& audio = AudioSystem::current();
    const Asset<Sound> blip = Sound::Silence("blip", 0.5f);
    int completions = 0;
    const auto sound = audio.Play(blip);
    sound->SetOnComplete([&](auto&) { ++completions; });
    audio.PauseAll();
    // Twice the sound's length, so it would have completed if the pause had not held it.
    RunFor(1);
    EXPECT_EQ(completions, 0);
    AudioSystem::Resume(sound->id);
    RunFor(1);
    EXPECT_EQ(completions, 1);

    // The sound has already ended and given its source back. Stopping it must not give the source
    // back again, or the two plays below would share one id.
    sound->Stop();
    const auto again = audio.Play(blip);
    EXPECT_EQ(again->id, sound->id);
    EXPECT_NE(audio.Play(blip)->id, sound->id);
    audio.StopAll();
    EXPECT_FALSE(again->isPlaying());
    // A missing sound still yields an object to call, but its id leads to no data.
    EXPECT_FALSE(AudioSystem::GetData(audio.Play("no/such/sound")->id));

    const auto lasting = AudioSystem::PlayInterScene(blip);
    // An empty scene name means that the source belongs to no scene, so a change of scene does not
    // take it away. It is removed when the sound ends.
    EXPECT_EQ(lasting->source->Object().SceneName(), "");
    RunFor(1);
    EXPECT_FALSE(Scenes::Find("~TempAudio"));
}

TEST_F(PlayersTest, AnEffectTellsItsListenersAndIsThenReusedWithoutThem) {
    const auto puff =
        TemplateOf(R"({"type": "ParticleSystem", "fields": {"effect": "effects/sparkle", "loop": false}})");
    ParticleSystemPlayer& player = ParticleSystemPlayer::current();
    std::string log;
    const auto first = player.Play(puff);
    const auto second = player.Play(puff);
    first->SetOnComplete([&](auto&) { log += 'c'; }).SetOnResume([&](auto&) { log += 'r'; });
    second->SetOnStop([&](auto&) { log += 's'; });
    // Nothing was paused, so no r is logged. The second effect is stopped twice and logs s once;
    // the first runs to its end and adds c.
    first->Resume();
    ParticleSystemPlayer::Stop(second->id);
    second->Stop();
    ASSERT_TRUE(RunUntil([&] { return !first->sceneObject->IsActive(); }));
    EXPECT_EQ(log, "sc");

    // Effects are reused in the order in which they came back: second was stopped first.
    EXPECT_EQ(player.Play(puff), second);
    EXPECT_EQ(player.Play(puff), first);
    EXPECT_TRUE(first->isPlaying());
    RunFor(10);
    // Both have now played again, and the unchanged log shows that their old listeners were
    // dropped. The child count of 2 shows that no third object was made.
    EXPECT_EQ(log, "sc");
    EXPECT_EQ(player.Object().ChildCount(), 2);
}

TEST_F(PlayersTest, AHostPlaysItsGameOnceTheOldSceneHasGone) {
    struct Game final : GameEventFramework {
        void OnLoad() override { log += 'l'; }
        void OnPlay() override { log += 'p'; }
        void OnStop() override { log += 's'; }
        void OnComplete() override { log += 'c'; }
        std::string log;
    };
    const auto hostTemplate = TemplateOf(R"({"type": "InteractiveGamePlayer"})");
    const Ref<GamePlayer> old = GamePlayer::Load(hostTemplate);
    Step(2);
    GamePlayer& host = GamePlayer::Load(hostTemplate);
    // Added before any frame has run, so that the game is there when the host loads it. The old
    // scene is still present at this point, and the host waits for it to go.
    const Game& game = host.Object().Add<Game>();
    EXPECT_TRUE(host.isWaitForUnload);
    Step(2);
    EXPECT_FALSE(old);
    EXPECT_EQ(Scenes::CurrentName(), "Runtime Game Scene 2");
    host.Stop().Complete();
    // The first two letters came from the frames alone; Stop and Complete add theirs during the
    // call, in that order.
    EXPECT_EQ(game.log, "lpsc");
    host.Object().SetActive(false);
    EXPECT_FALSE(GamePlayer::current);
}

TEST_F(PlayersTest, ContactsArePassedOnUntilTheListenersAreReset) {
    SceneObject& zone = SceneObject::Create("zone");
    zone.Add<CircleCollider2D>().isTrigger = true;
    auto& sender = zone.Add<Physics2DEventSender>();
    std::string log;
    sender.SetOnTriggerEnter2D([&](Collider2D& other) { log += '+' + other.Object().Name(); })
        .SetOnTriggerExit2D([&](Collider2D&) { log += '-'; });
    SceneObject& ball = SceneObject::Create("ball");
    ball.Add<CircleCollider2D>();
    Step(2);
    ball.SetPosition({5, 0, 0});
    Step(2);
    // The ball touches the zone again after the reset, and the log must stay as it was.
    sender.ResetEvents();
    ball.SetPosition(Vec3{0});
    Step(2);
    EXPECT_EQ(log, "+ball-");
}

TEST_F(PlayersTest, LiquidSloshesAfterAJumpSettlesAndSurvivesAPause) {
    SceneObject& glass = SceneObject::Create("glass");
    const Material& material = glass.Add<SpriteRenderer>().material;
    SceneObject& surface = SceneObject::Create("surface", &glass);
    glass.Add<Wobble>().surface = surface;
    // The value swings through zero, so a single frame could miss the movement. The largest size
    // over many frames cannot.
    const auto peakOver = [&](int frames) {
        float peak = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            peak = std::max(std::abs(*material.FindFloat("_WobbleX")), peak);
        }
        return peak;
    };
    Step();
    // With no time passing, a speed found by dividing by the frame's time would be infinite or not
    // a number, and could spoil each later value. The liquid must still move properly afterwards.
    Time::SetScale(0);
    Step(3);
    Time::SetScale(1);
    glass.SetPosition({9, 0, 0});
    EXPECT_NEAR(peakOver(72), 0.024f, 0.006f);
    EXPECT_GT(std::abs(surface.Right().y), 0.003f);
    // For a small tilt the height of the right-hand axis is close to the angle, so the surface and
    // the material must agree.
    EXPECT_NEAR(surface.Right().y, *material.FindFloat("_WobbleX"), 1e-4f);
    RunFor(5);
    EXPECT_LT(peakOver(60), 1e-3f);
}

}  // namespace
}  // namespace mibbo::framework
