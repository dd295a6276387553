/*
 * Checks eases, curves and tweens by running engine frames and reading where a scene object
 * stands. The tween tests share a fixture with one box, a linear slide along x and a list into
 * which callbacks write words. A second is 60 steps and the slide is linear, so each expected
 * position follows from the time run. The list shows which callbacks ran and in what order.
 */
#include <gmock/gmock.h>

#include "engine/animation/curve.h"
#include "engine/animation/tweens.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using Tweens::Aspect;
using Tweens::Axis;

class TweenTest : public EngineTest {
protected:
    Tween SlideTo(float x, float seconds) {
        return Tweens::MoveLocal(box, Axis::X, x, seconds).SetEase(Ease::Linear);
    }
    // The callback writes through `this`, so it may run only while the fixture lives.
    std::function<void()> Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }
    float X() const { return box->LocalPosition().x; }

    Ref<SceneObject> box = SceneObject::Create("box");
    std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const Ease ease = static_cast<Ease>(index);
        for (int step = 0; step < 1000; ++step) {
            // Samples lie 0.001 apart, so the tolerance of 0.02 allows a slope of up to about 20.
            ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.02f) << index;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST(CurveTest, PassesThroughItsPointsAndNoHigher) {
    const Curve curve = Curve::FromJson(Json::Parse("[[0, 0], [0.2, 1], [1, 1], [2, 0.5]]"));
    // Between the two points at height 1 a smooth curve could bulge above them; the bound leaves
    // room only for rounding.
    for (float x = -1; x < 3; x += 0.01f) ASSERT_LE(curve(x), 1.0001f);
    EXPECT_FLOAT_EQ(curve(0.2f), 1);
    EXPECT_FLOAT_EQ(curve(5), 0.5f);
    EXPECT_THROW(Curve::FromJson("Wobbly"), DataError);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = SlideTo(0.3f, 1).SetDelay(0.5f).OnComplete(Note("done"));
    RunFor(0.25);
    // Moved during the delay, so the slide must start from 0.1, not 0. At 1 s it is half done: 0.1
    // + 0.5 * 0.2 = 0.2. The 7 must survive, as only x is driven.
    box->SetLocalPosition({0.1f, 7, 0});
    RunFor(0.75);
    EXPECT_NEAR(X(), 0.2f, 1e-4f);
    Step(29);
    EXPECT_TRUE(tween.IsActive());
    Step();
    EXPECT_EQ(box->LocalPosition(), Vec3(0.3f, 7, 0));
    EXPECT_FALSE(tween.IsActive());
    Step(5);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, Loops) {
    struct Case {
        LoopKind kind;
        float inSecondPass, atEnd;
    };
    // After 1.25 s the second pass is a quarter through: Restart gives 1, Yoyo 4 - 1 = 3,
    // Incremental 4 + 1 = 5.
    for (const Case& loop :
         {Case{LoopKind::Restart, 1, 4}, {LoopKind::Yoyo, 3, 0}, {LoopKind::Incremental, 5, 8}}) {
        box->SetLocalPosition(Vec3(0));
        SlideTo(4, 1).SetLoops(2, loop.kind);
        RunFor(1.25);
        EXPECT_NEAR(X(), loop.inSecondPass, 1e-3f);
        RunFor(1);
        EXPECT_EQ(X(), loop.atEnd);
    }
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurnAndAgainInEachLoop) {
    // One pass lasts 2.5 s: the slide to 2 with the scaling beside it until 1, a rest until 1.5,
    // then the slide to 6. "pause" is placed at 1.2 s of the pass, though it is added last.
    // Halfway through the second slide, at 2 s, x is 2 + 4 / 2 = 4.
    Tween::Sequence(box)
        .AppendCallback(Note("first"))
        .Append(SlideTo(2, 1))
        .Join(Tweens::Scale(box, 3, 0.5f))
        .AppendInterval(0.5f)
        .Append(SlideTo(6, 1).OnComplete(Note("slid")))
        .InsertCallback(1.2f, Note("pause"))
        .SetLoops(2)
        .OnComplete(Note("end"));
    for (int pass = 0; pass < 2; ++pass) {
        RunFor(0.5);
        EXPECT_NEAR(X(), 1, 1e-3f);
        EXPECT_EQ(box->LocalScale(), Vec3(3));
        RunFor(1.5);
        EXPECT_NEAR(X(), 4, 1e-3f);
        RunFor(0.5);
    }
    EXPECT_THAT(notes, ElementsAre("first", "pause", "slid", "first", "pause", "slid", "end"));
}

TEST_F(TweenTest, ASequenceCanRunBackOrEndInAnEndlessStep) {
    Tween::Sequence(box).Append(SlideTo(1, 1)).Append(SlideTo(5, 1)).SetLoops(2, LoopKind::Yoyo);
    RunFor(3.5);
    // The way back starts at 2 s and takes its steps in reverse, so at 3.5 s the first slide is
    // half undone.
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    RunFor(1);
    EXPECT_EQ(X(), 0);

    const Tween endless =
        Tween::Sequence(box).Append(SlideTo(1, 1)).Append(SlideTo(2, 1).SetLoops(kForever, LoopKind::Yoyo));
    RunFor(10.25);
    // The endless step starts at 1 s. After 9.25 s of it, its tenth pass runs back from 2 and has
    // covered 0.25.
    EXPECT_NEAR(X(), 1.75f, 1e-3f);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, KillingIsSilentAndCompletingJumpsToTheEnd) {
    SlideTo(2, 1).OnComplete(Note("killed"));
    RunFor(0.5);
    Tween::KillAll(box);
    RunFor(1);
    EXPECT_NEAR(X(), 1, 1e-3f);

    Tween::Sequence(box)
        .Append(SlideTo(5, 1))
        .AppendCallback(Note("on the way"))
        .OnComplete(Note("completed"));
    Tween::CompleteAll(box);
    EXPECT_EQ(X(), 5);
    Step();
    EXPECT_THAT(notes, ElementsAre("on the way", "completed"));
}

TEST_F(TweenTest, DiesWithItsTargetAndReleasesWhoeverWaits) {
    const Ref<SceneObject> owner = SceneObject::Create("owner");
    const Tween sequence = Tween::Sequence(owner).Append(SlideTo(1, 1)).AppendCallback(Note("never"));
    // The lambda captures nothing: a coroutine keeps its parameters by value, but captures would
    // be gone with the lambda.
    const auto wait = [](Tween tween, std::function<void()> then) -> Routine {
        co_await tween;
        then();
    };
    StartTask(wait(SlideTo(2, 1).OnComplete(Note("never")), Note("released")));
    RunFor(0.2);
    EXPECT_TRUE(notes.empty());
    box->Destroy();
    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("released"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Color color = kBlack;
    Time::SetScale(0);
    SlideTo(1, 0.5f);
    Tweens::To(box, color, kWhite, 0.5f).SetUnscaled();
    RunFor(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(color, kWhite);
}

TEST_F(TweenTest, ACallbackMayThrowOrStartTweens) {
    SlideTo(9, 1).OnUpdate([] { throw std::runtime_error("broken"); });
    Tweens::Scale(box, 2, 0.1f).OnComplete([this] {
        for (int i = 0; i < 100; ++i) SlideTo(1, 0.1f);
    });
    RunFor(2);
    // A single fault, and x not ending at 9, show that the tween stops at its first throw.
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
    box->SetLocalPosition({1, 2, 3});
    Tweens::Punch(box, Aspect::Scale, Vec3(-0.2f), 0.4f, 0);
    Tweens::Shake(box, Aspect::Position, {1, 1, 0}, 0.4f);
    RunFor(0.2);
    EXPECT_NEAR(box->LocalScale().x, 0.8f, 1e-3f);
    EXPECT_NE(X(), 1);
    EXPECT_EQ(box->LocalPosition().z, 3);
    RunFor(0.2);
    EXPECT_EQ(box->LocalScale(), Vec3(1));
    EXPECT_EQ(box->LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(TweenTest, JumpsPathsAndTurns) {
    Tweens::Jump(box, {4, 0, 0}, 2, 1, 1);
    RunFor(0.5);
    EXPECT_LT(glm::distance(box->Position(), Vec3(2, 2, 0)), 1e-3f);
    RunFor(0.5);

    box->SetLocalEuler({0, 350, 0});
    // From 350 to 30 the short way is 40 degrees, so halfway is 10; the long way would pass 190.
    Tweens::RotateLocal(box, Vec3(0, 30, 0), 1).SetEase(Ease::Linear);
    Tweens::Path(box, {{5, 1, 0}, {6, 0, 0}}, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_NEAR(box->LocalEuler().y, 10, 0.01f);
    EXPECT_LT(glm::distance(box->Position(), Vec3(5, 1, 0)), 1e-3f);
    RunFor(0.5);
    EXPECT_EQ(box->Position(), Vec3(6, 0, 0));
}

}  // namespace
}  // namespace mibbo
