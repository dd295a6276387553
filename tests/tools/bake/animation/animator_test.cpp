// Animators are tested from their text, through the baker, to what they do to a scene.
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include <fstream>

#include "bake/bake.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundles.h"
#include "engine/core/trace.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ToyLamp final : public Component {
public:
    static void Describe(Fields<ToyLamp>& fields) {
        fields("color", &ToyLamp::color);
        fields("spot", &ToyLamp::spot);
        fields("label", &ToyLamp::label);
        fields.Call("Hear", &ToyLamp::Hear);
    }

    void Hear(std::string word) { heard.push_back(word); }

    Color color = kWhite;
    Vec2 spot{10, 20};
    std::string label = "off";
    std::vector<std::string> heard;
};
MIBBO_REGISTER(ToyLamp);

constexpr const char* kToy = R"(
name: toy
Animator: {controller: toy}
ToyLamp: {}
children:
  - {name: lid, at: [0, 1, 0], turn: [0, 90, 0], scale: 2}
  - {name: arm_l}
  - {name: arm_r}
  - {name: star, active: false}
)";

constexpr const char* kBasic = R"(
toy:
  clips:
    idle: {loop: true, length: 2}
    lift: {keys: {1 linear: {lid: {at: [0, 2, 0]}}}}
    slide: {keys: {0: {lid: {at: [4, 0, 0]}}}, length: 2}
other:
  clips:
    sink: {keys: {0: {lid: {at: [0, -1, 0]}}}}
)";

class AnimatorTest : public EngineTest {
protected:
    std::vector<std::string> Bake(const std::string& animators, std::string_view moreChildren = "") {
        const auto content = folder.path / "content";
        std::filesystem::create_directories(content);
        std::ofstream(content / "toy.animators.yaml") << animators;
        std::ofstream(content / "toy.template.yaml") << kToy << moreChildren;
        return bake::Bake({content, folder.path / "out"}).refusals;
    }

    void Start(const std::string& animators, std::string_view moreChildren = "") {
        ASSERT_THAT(Bake(animators, moreChildren), IsEmpty());
        Bundles::UseInstalled(folder.path / "out");
        toy = Assets::Load<Template>("toy")->Instantiate();
        animator = toy->Get<Animator>();
        lamp = toy->Get<ToyLamp>();
        Step();
    }

    /// Runs to that far into the state.
    void PlayFor(std::string_view state, float seconds) {
        animator->Play(state, 0);
        Step();
        RunFor(seconds);
    }

    SceneObject& Part(std::string_view name) { return *toy->FindChild(name); }
    Vec3 Lid() { return Part("lid").LocalPosition(); }
    std::string State() { return animator->CurrentState().name; }

    TemporaryFolder folder;
    Ref<SceneObject> toy;
    Ref<Animator> animator;
    Ref<ToyLamp> lamp;
};

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 0.005f;
}

MATCHER_P3(IsTurned, x, y, z, "") {
    return AngleBetween(arg.get().LocalRotation(), FromEuler(Vec3(x, y, z))) < 0.3f;
}

TEST_F(AnimatorTest, PlayingAppliesAtTheNextUpdateAndRestartsOnlyWithATime) {
    Start(kBasic);
    animator->Play("lift");
    EXPECT_EQ(State(), "idle");
    Step(31);
    EXPECT_THAT(Lid(), IsNear(0, 2, 0));

    animator->Play("lift");
    RunFor(1);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.5f, 1e-3f);
    EXPECT_THAT(Lid(), IsNear(0, 3, 0));

    animator->speed = 0;
    animator->Play("lift", 0.25f);
    Step(10);
    EXPECT_THAT(Lid(), IsNear(0, 1.5f, 0));

    animator->Play("dance");
    animator->SetTrigger("go");
    Step();
    EXPECT_EQ(State(), "lift");
    EXPECT_EQ(TakeFaults(), 2);
}

TEST_F(AnimatorTest, WhatAStateDoesNotMentionRestsAndIsThenLeftToCode) {
    Start(kBasic);
    PlayFor("lift", 0.5f);
    PlayFor("idle", 0);
    EXPECT_THAT(Lid(), IsNear(0, 1, 0));
    Part("lid").SetLocalPosition({7, 7, 7});
    Step(5);
    EXPECT_THAT(Lid(), IsNear(7, 7, 7));
}

TEST_F(AnimatorTest, ACrossFadeIsAlreadyInItsTargetAndCanBeInterruptedWithoutAJump) {
    Start(kBasic);
    animator->CrossFade("slide", 0.5f);
    Step(30);
    EXPECT_EQ(State(), "slide");
    EXPECT_THAT(Lid(), IsNear(2, 1, 0));
    animator->CrossFadeSeconds("idle", 1);
    Step();
    EXPECT_THAT(Lid(), IsNear(2, 1, 0));
    RunFor(1.1);
    EXPECT_THAT(Lid(), IsNear(0, 1, 0));
}

TEST_F(AnimatorTest, DisablingFreezesWhileDeactivatingAndRebindingStartAfresh) {
    Start(kBasic);
    PlayFor("lift", 0.5f);
    animator->SetEnabled(false);
    RunFor(1);
    animator->SetEnabled(true);
    RunFor(0.25);
    EXPECT_THAT(Lid(), IsNear(0, 2.5f, 0));

    toy->SetActive(false);
    toy->SetActive(true);
    Step();
    EXPECT_EQ(State(), "idle");
    EXPECT_THAT(Lid(), IsNear(0, 1, 0));

    PlayFor("lift", 0.5f);
    animator->Rebind();
    EXPECT_EQ(State(), "idle");
    EXPECT_THAT(Lid(), IsNear(0, 1, 0));
}

TEST_F(AnimatorTest, ClipsAndControllersCanBeSwapped) {
    Start(kBasic);
    const auto original = animator->Controller();
    animator->OverrideClip("idle", Assets::Load<Clip>("toy/slide"));
    Step();
    EXPECT_THAT(Lid(), IsNear(4, 1, 0));
    animator->SetController(Assets::Load<AnimatorController>("other"));
    Step();
    EXPECT_THAT(Lid(), IsNear(0, 0, 0));
    animator->SetController(original);
    Step();
    EXPECT_THAT(Lid(), IsNear(4, 1, 0));
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndEndsThatRoutinesGetToSee) {
    Start(R"(
toy:
  then: idle
  parameters: {walking: false, Step: 0}
  clips:
    idle: {loop: true}
    walk: {loop: true, length: 0.2}
    pop: {length: 0.5, on: Pop}
    big: {on: Step == 2, then: stay, length: 0.1}
  transitions:
    - {from: idle, to: walk, when: walking}
    - {from: walk, to: idle, when: not walking}
)");
    animator->SetTrigger("Pop");
    Step(31);
    EXPECT_EQ(State(), "pop");
    EXPECT_EQ(animator->CurrentState().normalizedTime, 1);
    Step();
    EXPECT_EQ(State(), "idle");

    const Until ended = animator->PlayToEnd("pop");
    Step(30);
    EXPECT_FALSE(ended.condition());
    Step();
    EXPECT_TRUE(ended.condition());

    animator->SetBool("walking", true);
    RunFor(1);
    EXPECT_GT(animator->CurrentState().normalizedTime, 4);
    animator->SetBool("walking", false);
    Step();
    EXPECT_EQ(State(), "idle");

    animator->SetInt("Step", 2);
    RunFor(1);
    EXPECT_EQ(State(), "big");
    EXPECT_GT(animator->CurrentState().normalizedTime, 9);
}

TEST_F(AnimatorTest, ABlendMixesItsNeighbours) {
    Start(std::string(kBasic) + R"(
mover:
  like: toy
  start: Move
  parameters: {Speed: 0}
  states: {Move: {blend: Speed, clips: {idle: 0, slide: 4}, smooth: 1}}
)");
    animator->SetController(Assets::Load<AnimatorController>("mover"));
    Step();
    animator->SetFloat("Speed", 3);
    RunFor(0.25);
    EXPECT_THAT(Lid(), IsNear(1, 1, 0));
    RunFor(2);
    EXPECT_THAT(Lid(), IsNear(3, 1, 0));
    EXPECT_EQ(animator->CurrentState().clip->Name(), "slide");
}

TEST_F(AnimatorTest, EachEventFiresOnceAPassEvenAsTheObjectIsSwitchedOff) {
    Start(R"(
toy:
  clips:
    idle: {}
    tick:
      loop: true
      length: 0.5
      events: {0: {call: ToyLamp.Hear, with: start}, 0.5: {call: ToyLamp.Hear, with: end}}
    vanish: {length: 0.1, keys: {0.1: {self: {active: false}}}, events: {0.1: {call: ToyLamp.Hear, with: gone}}}
)");
    PlayFor("tick", 1);
    EXPECT_THAT(lamp->heard, ElementsAre("start", "end", "start", "end"));
    lamp->heard.clear();
    PlayFor("vanish", 1);
    EXPECT_THAT(lamp->heard, ElementsAre("gone"));
    EXPECT_FALSE(toy->IsActive());
}

TEST_F(AnimatorTest, EventsPlaySoundsAndEffectsThatClearThemselvesAway) {
    std::filesystem::create_directories(folder.path / "content");
    std::ofstream(folder.path / "content/toy.sounds.yaml") << "pop: {tone: sine, hz: 600, seconds: 0.1}";
    std::ofstream(folder.path / "content/dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle cx="4" cy="4" r="4"/></svg>)";
    std::ofstream(folder.path / "content/toy.effects.yaml") << "puff: {emitters: [{picture: dot, burst: 3}]}";
    Start("toy: {clips: {idle: {events: {0.5: [{sound: pop}, {effect: puff, part: lid}]}}}}");

    Trace::Start();
    RunFor(0.6);
    EXPECT_THAT(Json(Trace::Take()).Dump(), HasSubstr(R"("kind":"sound","name":"pop")"));
    const Ref<SceneObject> puff =
        toy->FindNearest([](SceneObject& object) { return object.Name() == "puff"; });
    ASSERT_TRUE(puff);
    EXPECT_THAT(puff->Position(), IsNear(0, 1, 0));
    EXPECT_EQ(puff->Get<ParticleSystem>()->ParticleCount(), 3);
    EXPECT_TRUE(RunUntil([&] { return !puff; }, 5));
}

TEST_F(AnimatorTest, KeysFieldsAndSwitchesAndPutsThemBack) {
    Start(R"(
toy:
  clips:
    idle: {}
    shine:
      keys:
        1 linear:
          self: {ToyLamp.color: "#000", ToyLamp.spot+: [2, 0], ToyLamp.label: bright, ToyLamp.enabled: false}
          star: {active: true}
)");
    PlayFor("shine", 0.5f);
    EXPECT_NEAR(lamp->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(lamp->spot.x, 11, 1e-3f);
    EXPECT_FALSE(Part("star").IsActive());
    RunFor(0.5);
    EXPECT_TRUE(Part("star").IsActive());
    EXPECT_EQ(lamp->label, "bright");
    EXPECT_FALSE(lamp->IsEnabled());

    PlayFor("idle", 0);
    EXPECT_EQ(lamp->color, kWhite);
    EXPECT_EQ(lamp->label, "off");
    EXPECT_TRUE(lamp->IsEnabled());
    EXPECT_FALSE(Part("star").IsActive());
}

TEST_F(AnimatorTest, MovesRectanglesAndSwapsPictures) {
    std::filesystem::create_directories(folder.path / "content");
    for (const std::string name : {"shut", "open"}) {
        std::ofstream(folder.path / "content" / (name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)";
    }
    Start(R"(
toy:
  clips:
    idle: {}
    wink: {keys: {1 linear: {eye: {UiRect.at+: [0, 40], Image.picture: shut}}}}
)",
          "  - {name: eye, UiRect: {at: [10, 0]}, Image: {picture: open}}");
    const auto shown = [&] { return Part("eye").Get<Image>()->picture->key; };
    PlayFor("wink", 0.5f);
    EXPECT_THAT(Part("eye").LocalPosition(), IsNear(10, 20, 0));
    EXPECT_EQ(shown(), "open");
    RunFor(0.5);
    EXPECT_EQ(shown(), "shut");
    PlayFor("idle", 0);
    EXPECT_THAT(Part("eye").LocalPosition(), IsNear(10, 0, 0));
    EXPECT_EQ(shown(), "open");
}

TEST_F(AnimatorTest, ItsOwnObjectStaysWhereCodePutsIt) {
    Start("toy: {clips: {bob: {loop: true, waves: {self: {at: [0, 1, 0]}, shape: hop}}}}");
    RunFor(0.3);
    toy->SetLocalPosition({5, 0, 0});
    RunFor(0.2);
    EXPECT_THAT(toy->LocalPosition(), IsNear(5, 1, 0));
    RunFor(0.5);
    EXPECT_THAT(toy->LocalPosition(), IsNear(5, 0, 0));
}

TEST_F(AnimatorTest, PosesMirrorHoldLayerAndLag) {
    Start(R"(
toy:
  poses:
    reach: {arm_r: [10, 20, 40]}
  clips:
    idle: {}
    both: {keys: {0: {arm_both: [10, 20, 40], lid: {turn: [0, 10, 0], squash: 0.75}}}}
    raise: {keys: {1 linear: reach, 2: {lid: {at: [1, 0, 0]}}, 3: rest}}
    left: {like: mirror raise 0.5, length: 6}
    layered: {like: raise, with: both, lag: {arm_r: 0.5}}
)");
    PlayFor("both", 0);
    EXPECT_THAT(std::ref(Part("arm_l")), IsTurned(10, -20, -40));
    EXPECT_THAT(std::ref(Part("lid")), IsTurned(0, 100, 0));
    EXPECT_THAT(Part("lid").LocalScale(), IsNear(4, 0.5f, 4));

    PlayFor("left", 4);
    EXPECT_THAT(std::ref(Part("arm_l")), IsTurned(5, -10, -20));
    EXPECT_THAT(std::ref(Part("arm_r")), IsTurned(0, 0, 0));
    EXPECT_THAT(Lid(), IsNear(-0.5f, 1, 0));

    PlayFor("layered", 1);
    EXPECT_THAT(std::ref(Part("arm_r")), IsTurned(15, 30, 60));
}

TEST_F(AnimatorTest, TheBakerRefusesWithFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"{keys: {1: {leg: [0, 0, 9]}}}", "no part 'leg'"},
        {"{keys: {1: {lid: {smile: 1}}}}", "no blend shape 'smile'"},
        {"{keys: {1: {lid: {ToyLamp.spot: 1}}}}", "no component 'ToyLamp'"},
        {"{keys: {1: {self: {ToyLamp.glow: 1}}}}", "no field 'glow'"},
        {"{keys: {1: crouch}}", "'crouch' is not among the poses"},
        {"{keys: {1 wobbly: rest}}", "no ease 'wobbly'"},
        {"{keys: {2: rest, 1: rest}}", "in order"},
        {"{like: jump}", "'jump' is not among the clips"},
        {"{with: bad}", "circle"},
        {"{then: sleep}", "no state 'sleep'"},
        {"{on: Speed > 1}", "no parameter 'Speed'"},
        {"{events: {0: ToyLamp.Sing}}", "unknown call 'ToyLamp.Sing'"},
        {"{events: {0: {sound: moo}}}", "moo"},
        {"{lenght: 2}", "lenght"},
    };
    for (const auto& [clip, complaint] : mistakes) {
        const auto refusals = Bake(std::string("toy:\n  clips:\n    bad: ") + clip + "\n");
        EXPECT_THAT(refusals,
                    testing::Contains(AllOf(HasSubstr("toy.animators.yaml:3:"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace mibbo
