/*
 * Plays small effects written as inline JSON and checks how many particles live, where they are
 * and whether the system still plays. Put builds an object that carries a system, Step and RunFor
 * let time pass, and PositionsOf reads the particles back. The expected numbers follow from the
 * bursts, rates, lives and speeds in the JSON.
 */
#include "engine/particles/particle_system.h"

#include "support/engine_test.h"

namespace mibbo {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& Put(std::string_view effect, SceneObject* parent = nullptr) {
        return SceneObject::Create("effect", parent).Add<ParticleSystem>([&](ParticleSystem& system) {
            system.effect = Effect::FromJson(Json::Parse(effect));
        });
    }

    static std::vector<Vec3> PositionsOf(ParticleSystem& system) {
        std::vector<Vec3> positions;
        // The comma expression stores the position and answers false, so the predicate removes
        // nothing.
        system.RemoveParticles([&](Vec3 position) { return positions.push_back(position), false; });
        return positions;
    }
};

TEST_F(ParticleSystemTest, ARunGivesOffItsBurstsAndEndsWithItsLastParticle) {
    auto& system = Put(R"({"duration": 1, "emitters": [{"burst": 3, "every": 0.4, "life": 2},
                                                       {"burst": 100, "delay": 0.5, "life": 1}]})");
    Step();
    EXPECT_EQ(system.ParticleCount(), 3);
    RunFor(1.2);
    // Bursts of 3 at 0, 0.4 and 0.8 seconds, each living 2 seconds, make 9; the 100 let go at 0.5
    // live until 1.5.
    EXPECT_EQ(system.ParticleCount(), 109);
    RunFor(1.5);
    EXPECT_TRUE(system.IsPlaying());
    // The last burst of 3, from 0.8, dies at 2.8: it is there at 2.7 and gone at 2.9.
    RunFor(0.2);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsLive());
    EXPECT_EQ(Random::Game().Value(), Random(1).Value()) << "particles must leave the game's generator alone";
}

TEST_F(ParticleSystemTest, PauseStopAndSwitchingOffReachChildren) {
    constexpr std::string_view kLoop =
        R"({"loop": true, "duration": 0.5, "emitters": [{"rate": 20, "life": 1}]})";
    auto& parent = Put(kLoop);
    auto& child = Put(kLoop, &parent.Object());
    RunFor(3);
    EXPECT_NEAR(child.ParticleCount(), 20, 1);

    parent.Pause();
    RunFor(3);
    parent.Play();
    parent.Stop();
    // Rate 20 with a life of 1 keeps about 20 alive. The pause must not age them, so half a second
    // after Stop about half remain.
    RunFor(0.5);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_NEAR(child.ParticleCount(), 10, 1);

    parent.Object().SetActive(false);
    parent.Play();
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 0);
    parent.Object().SetActive(true);
    EXPECT_TRUE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, BothSpacesScaleAndFallAlikeButOnlyOneFollows) {
    for (const bool world : {false, true}) {
        auto& system =
            Put(R"({"emitters": [{"burst": 1, "life": 2, "toward": [0, 1, 0], "speed": 1, "gravity": 2}]})");
        system.worldSpace = world;
        system.Object().SetLocalPose({}, FromEuler({0, 0, -90}), Vec3{100});
        RunFor(1);
        system.Object().SetPosition({0, 0, 7});
        // The turn makes up into +X, and speed 1 at scale 100 gives x 100 after a second. The fall
        // ignores the turn: half of 2, times 100, gives y -100.
        EXPECT_LT(glm::distance(PositionsOf(system).at(0), {100, -100, world ? 0 : 7}), 2);
    }
}

TEST_F(ParticleSystemTest, ATrailIsSpreadAlongTheWayHoweverFastThatWasGone) {
    auto& system = Put(R"({"loop": true, "space": "world", "emitters": [{"trail": 2, "life": 9}]})");
    RunFor(1);
    EXPECT_EQ(system.ParticleCount(), 0);
    system.Object().SetPosition({2, 0, 0});
    Step();
    // Two particles to a unit over a jump of 2 units make four, 0.5 apart.
    EXPECT_EQ(PositionsOf(system), (std::vector<Vec3>{{0.5f, 0, 0}, {1, 0, 0}, {1.5f, 0, 0}, {2, 0, 0}}));
}

TEST_F(ParticleSystemTest, ASwirlCirclesTheEmitterWhereverThatIs) {
    auto& system =
        Put(R"({"space": "world", "emitters": [{"burst": 1, "life": 9, "disc": [2, 2], "swirl": 180}]})");
    const Vec3 middle{5, 1, 0};
    system.Object().SetPosition(middle);
    Step();
    const Vec3 start = PositionsOf(system).at(0);
    RunFor(1);
    // At 180 degrees a second, one second ends on the opposite side of the middle.
    EXPECT_LT(glm::distance(PositionsOf(system).at(0), middle - (start - middle)), 0.01f);
}

}  // namespace
}  // namespace mibbo
