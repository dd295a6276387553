// The cast's real clips on its real models.
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

// A failed check inside Rehearse carries the clip's key and time, so it points to the pose to
// open.
class ActingTest : public EngineTest {
protected:
    // The actor stays in the scene until destroyed, so the loops below call DestroyNow before they
    // make the next one.
    static SceneObject& Cast(const std::string& name) {
        return Assets::Load<Template>("characters/cast/" + name)->Instantiate();
    }

    /// Calls `look` in every other frame of every clip.
    static void Rehearse(SceneObject& actor, const std::function<void()>& look) {
        // The actor needs an Animator with a controller, since both are used unchecked.
        Animator& animator = *actor.Get<Animator>();
        for (const Asset<Clip>& clip : animator.Controller()->clips) {
            for (float seconds = 0; seconds < clip->seconds; seconds += 2 * Time::kFrameSeconds) {
                SCOPED_TRACE(fmt::format("{} at {:.2f} s", clip->key, seconds));
                // No Step follows before `look` runs, so the checks rely on ShowClip posing the
                // bones at once.
                animator.ShowClip(clip, seconds);
                look();
            }
        }
    }
};

TEST_F(ActingTest, FeetStayPutOnTheFloorAtTheSpeedsThatTheClipsAreMadeFor) {
    struct Walker {
        const char* name;
        const char* state;
        float speed;
        float onFloor;  // how far above its lowest a foot still stands
    };
    // Mibbo through his blend; the others on their own builds, as a film or a room moves them.
    // A stroll lifts its feet less than a scamper does.
    const Walker walkers[]{{"mibbo", "Locomotion", 5, 0.009f},
                           {"mibbo", "stroll", 0.8f, 0.004f},
                           {"tasko", "Walk", 0.8f * 1.2f, 0.004f},
                           {"dad", "stroll", 0.8f * 1.65f, 0.004f},
                           {"cat", "walk", 0.67f, 0.004f}};
    for (const auto& [name, state, speed, onFloor] : walkers) {
        SCOPED_TRACE(fmt::format("{} in {}", name, state));
        SceneObject& walker = Cast(name);
        Animator& animator = *walker.Get<Animator>();
        animator.Play(state, 0);
        // A controller without this parameter plays its state as it is, and the speed then moves
        // just the body.
        if (animator.HasParameter("Speed")) animator.SetFloat("Speed", speed);
        for (const char* side : {"foot_l", "foot_r"}) {
            const SceneObject& foot = *walker.FindDescendant(side);
            std::vector<std::pair<Vec3, Vec3>> steps;
            for (int frame = 0; frame < 120; ++frame) {
                // Read before the body moves, so that the distance holds both the body's shift and
                // the leg's swing against it. On a planted foot the two must cancel out.
                const Vec3 before = foot.Position();
                walker.SetPosition(walker.Position() + kForward * speed * Time::kFrameSeconds);
                Step();
                // Frame 0 is left out because its `before` was read ahead of the first Step. That
                // leaves 119 pairs, so the minimum below never sees an empty list.
                if (frame > 0) steps.emplace_back(before, foot.Position());
            }
            const float floor =
                std::ranges::min(steps, {}, [](const auto& step) { return step.second.y; }).second.y;
            int plantedFrames = 0;
            for (const auto& [before, after] : steps) {
                // Both ends of the step must be near the floor. With a lowest height of 0.080 and
                // onFloor at 0.004, a step from 0.083 to 0.085 is skipped, as 0.085 lies above
                // 0.084.
                if (std::max(before.y, after.y) > floor + onFloor) continue;
                EXPECT_LT(glm::distance(before, after), 0.01f) << side;
                ++plantedFrames;
            }
            // Without this count a foot that hovers or touches down for a moment would pass with
            // hardly a distance checked.
            EXPECT_GE(plantedFrames, 10) << side;
        }
        walker.DestroyNow();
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
                // Dividing by the half-axes turns the head's ellipsoid into a unit sphere. In the
                // skull's own space a paw at (0, 0.5, 0) gives 0.5 / 0.46, about 1.09, and passes;
                // at (0.5, 0, 0) it gives 0.91 and fails.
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
    // The half second for opening counts from the moment the lid is shut, so the order of these
    // two waits matters.
    ASSERT_TRUE(RunUntil([&] { return weight("blink_l") > 99; }, 6));
    ASSERT_TRUE(RunUntil([&] { return weight("blink_l") == 0; }, 0.5));

    Animator& animator = *mibbo.Get<Animator>();
    // Stopping the animator holds the smile's pose, or the clip could run on and drop the smiling
    // eyes during the long wait.
    animator.speed = 0;
    animator.Play("smile", 0.4f);
    RunFor(0.5);
    ASSERT_GT(weight("happy_l"), 99);
    // Twelve seconds are twice the time in which a blink had to come above, so a blink that is
    // merely late does not pass for one held back.
    EXPECT_FALSE(RunUntil([&] { return weight("blink_l") > 1; }, 12));
}

}  // namespace
}  // namespace mibbo
