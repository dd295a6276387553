// The cast's real clips on its real models.
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

class ActingTest : public EngineTest {
protected:
    static SceneObject& Cast(const std::string& name) {
        return Assets::Load<Template>("characters/cast/" + name)->Instantiate();
    }

    /// Calls `look` in every other frame of every clip.
    static void Rehearse(SceneObject& actor, const std::function<void()>& look) {
        Animator& animator = *actor.Get<Animator>();
        for (const Asset<Clip>& clip : animator.Controller()->clips) {
            for (float seconds = 0; seconds < clip->seconds; seconds += 2 * Time::kFrameSeconds) {
                SCOPED_TRACE(fmt::format("{} at {:.2f} s", clip->key, seconds));
                animator.ShowClip(clip, seconds);
                look();
            }
        }
    }
};

TEST_F(ActingTest, MibbosFeetStayPutOnTheFloorAtHisWalkingSpeed) {
    constexpr float kSpeed = 5;
    SceneObject& mibbo = Cast("mibbo");
    mibbo.Get<Animator>()->SetFloat("Speed", kSpeed);
    for (const char* name : {"foot_l", "foot_r"}) {
        const SceneObject& foot = *mibbo.FindDescendant(name);
        int plantedFrames = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = foot.Position();
            mibbo.SetPosition(mibbo.Position() + kForward * kSpeed * Time::kFrameSeconds);
            Step();
            constexpr float kAnkleOnFloor = 0.118f;
            if (frame == 0 || std::max(before.y, foot.Position().y) > kAnkleOnFloor) continue;
            EXPECT_LT(glm::distance(before, foot.Position()), 0.01f) << name << " in frame " << frame;
            ++plantedFrames;
        }
        EXPECT_GE(plantedFrames, 10);
    }
}

TEST_F(ActingTest, NoPawSinksIntoTheHeadOrTheFloor) {
    // Each bear acts its own clips on its own build.
    for (const char* name : {"mibbo", "pemi", "tasko", "mum", "dad"}) {
        SCOPED_TRACE(name);
        SceneObject& bear = Cast(name);
        const SceneObject& skull = *bear.FindDescendant("point_head");
        Rehearse(bear, [&] {
            for (const std::string side : {"_l", "_r"}) {
                const Vec3 paw = skull.ToLocal(bear.FindDescendant("point_hand" + side)->Position());
                EXPECT_GT(glm::length(paw / Vec3(0.55f, 0.46f, 0.48f)), 1);
                EXPECT_GT(bear.FindDescendant("foot" + side)->Position().y, 0.075f);
            }
        });
        bear.DestroyNow();
    }

    SceneObject& cat = Cast("cat");
    Rehearse(cat, [&] {
        EXPECT_GT(cat.FindDescendant("hand_r")->Position().y, 0.06f);
        EXPECT_GT(cat.FindDescendant("foot_r")->Position().y, 0.02f);
    });
}

TEST_F(ActingTest, FacesBlinkAndOpenAgainButLeaveSmilingEyesAlone) {
    SceneObject& mibbo = Cast("mibbo");
    const auto& face = *mibbo.FindDescendant("face")->Get<SkinnedMeshRenderer>();
    const auto weight = [&](const char* shape) { return face.BlendShapeWeight(face.BlendShapeIndex(shape)); };
    ASSERT_TRUE(RunUntil([&] { return weight("blink_l") > 99; }, 6));
    ASSERT_TRUE(RunUntil([&] { return weight("blink_l") == 0; }, 0.5));

    Animator& animator = *mibbo.Get<Animator>();
    animator.speed = 0;
    animator.Play("smile", 0.4f);
    RunFor(0.5);
    ASSERT_GT(weight("happy_l"), 99);
    EXPECT_FALSE(RunUntil([&] { return weight("blink_l") > 1; }, 12));
}

}  // namespace
}  // namespace mibbo
