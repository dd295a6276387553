/*
 * Casts rays, sweeps and overlap shapes at colliders, and steps triggers, rigid bodies and
 * character controllers, comparing the outcome with positions worked out by hand. Colliders are
 * mostly left at their default size, a unit box or a radius of 0.5. Queries are asked right after
 * a change, without a step between, while contacts need a Step or RunFor before they show up in a
 * ContactLog. The helpers put down a floor, build a small mesh and list what a ray meets.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/contact_log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    /// Its top is at 0.
    static BoxCollider& PutFloor(float thickness = 1) {
        auto& floor = Put<BoxCollider>("floor", {0, -thickness / 2, 0});
        floor.size = {40, thickness, 40};
        return floor;
    }

    /// Its corners are one unit from the middle, along the axes.
    static std::shared_ptr<Mesh> Diamond() {
        auto mesh = std::make_shared<Mesh>();
        // Points 0 to 3 go round the middle, 4 is the top and 5 the bottom, so the indices make
        // four triangles round each tip.
        mesh->positions = {kRight, kForward, -kRight, -kForward, kUp, -kUp};
        mesh->indices = {4, 1, 0, 4, 2, 1, 4, 3, 2, 4, 0, 3, 5, 0, 1, 5, 1, 2, 5, 2, 3, 5, 3, 0};
        mesh->Complete();
        return mesh;
    }

    static std::vector<std::string> Hits(const Ray& ray, float reach = kInfinity,
                                         const QueryFilter& filter = {}) {
        std::vector<std::string> names;
        for (const RayHit& hit : Physics::RaycastAll(ray, reach, filter))
            names.push_back(hit.Object().Name());
        return names;
    }
};

TEST_F(PhysicsTest, RaysHeedOrderReachLayersTriggersAndThisFramesChanges) {
    auto& far = Put<BoxCollider>("far", {0, 0, 9});
    Put<SphereCollider>("zone", {0, 0, 3}).isTrigger = true;
    Put<CapsuleCollider>("spawn", {0, 0, 6}).Object().SetLayer(Layers::Of("Spawn"));
    Put<BoxCollider>("ghost", {0, 0, 1}).Object().SetLayer(Layers::Of("IgnoreRaycast"));
    // These two enclose the ray's start, and the lists below show that a ray does not report what
    // it starts in.
    Put<BoxCollider>("box around", {});
    Put<CapsuleCollider>("capsule around", {});

    // The default ray runs from the origin along +Z. The ghost at 1 is left out, since the default
    // filter passes over its layer.
    EXPECT_THAT(Hits({}), ElementsAre("zone", "spawn", "far"));
    // The zone's surface is at 2.5, the spawn's at 5.5, just out of reach.
    EXPECT_THAT(Hits({}, 5), ElementsAre("zone"));
    EXPECT_THAT(Hits({}, 100, {.triggers = false}), ElementsAre("spawn", "far"));
    // A filter that names its own layers replaces the default one, so the ghost appears here.
    EXPECT_THAT(Hits({}, 100, {LayerMask::Except({"Spawn"})}), ElementsAre("ghost", "zone", "far"));

    // No step runs between these changes and the rays: each query must see the collider as it now
    // stands. At z 2 its face is at 1.5, within the reach of 2.
    far.Object().SetPosition({0, 0, 2});
    EXPECT_THAT(Hits({}, 2), ElementsAre("far"));
    // The box now runs from x 1.5 to 2.5, beside the ray; widened to 5 it runs from -0.5 to 4.5
    // and is met again.
    far.center = {2, 0, 0};
    EXPECT_THAT(Hits({}, 2), IsEmpty());
    far.size.x = 5;
    EXPECT_THAT(Hits({}, 2), ElementsAre("far"));
    far.SetEnabled(false);
    EXPECT_THAT(Hits({}, 2), IsEmpty());
}

TEST_F(PhysicsTest, EveryShapeIsMetAtItsScaledSurface) {
    const auto meshCollider = [](bool convex) -> Collider& {
        auto& collider = Put<MeshCollider>("mesh", {});
        collider.mesh = Diamond();
        collider.convex = convex;
        return collider;
    };
    // How far in front of its middle each shape is met at scale 2, by a ray 0.15 off in x and y.
    // The sphere gives the root of 1 - 0.045, about 0.98; the upright capsule bends in x only, the
    // root of 1 - 0.0225, about 0.99; on the diamond the three distances add up to 2, so 2 - 0.3
    // is 1.7.
    const std::pair<Collider&, float> depths[] = {{Put<BoxCollider>("box", {}), 1},
                                                  {Put<SphereCollider>("sphere", {}), 0.98f},
                                                  {Put<CapsuleCollider>("capsule", {}), 0.99f},
                                                  {meshCollider(true), 1.7f},
                                                  {meshCollider(false), 1.7f}};
    float x = 0;
    for (const auto& [collider, depth] : depths) {
        // The trace also moves x on. Without the addition the shapes would be placed on top of one
        // another; those whose turn has not come still stand at the origin, away from the ray.
        SCOPED_TRACE(x += 10);
        collider.Object().SetLocalPose({x, 0, 50}, FromEuler({0, 90, 0}), Vec3{2});
        const auto hit = Physics::Raycast({{x + 0.15f, 0.15f, 0}});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.z, 50 - depth, 0.015f);
        EXPECT_LT(hit->normal.z, -0.5f);
        // A ball of radius 0.15 held 0.1 off the surface reaches it; held 0.2 off it does not.
        EXPECT_EQ(Physics::OverlapSphere(hit->point + hit->normal * 0.1f, 0.15f).size(), 1u);
        EXPECT_THAT(Physics::OverlapSphere(hit->point + hit->normal * 0.2f, 0.15f), IsEmpty());
        EXPECT_LT(glm::distance(collider.ClosestPoint(hit->point + hit->normal), hit->point), 0.06f);
    }
}

TEST_F(PhysicsTest, ABoxWithoutASizeFitsTheModelEvenWhileScaledToNothing) {
    SceneObject& prop = SceneObject::Create("prop");
    SceneObject& part = SceneObject::Create("part", &prop);
    part.SetLocalPose({0, 3, 0}, kNoRotation, {2, 1, 1});
    part.Add<MeshRenderer>().SetMesh(Diamond());
    prop.SetLocalScale(Vec3{0});
    const auto& box = prop.Add<BoxCollider>();
    // At scale 0 the model shrinks to the origin, which lies on this ray, and still must not be
    // hit.
    EXPECT_THAT(Hits({{0, 0, -5}}), IsEmpty());

    prop.SetLocalScale(Vec3{1});
    // The part is doubled in x and raised by 3, so the diamond's reach of 1 becomes x -2 to 2 and
    // y 2 to 4. The box follows although it was added while the scale was 0.
    EXPECT_EQ(box.WorldBounds().min, Vec3(-2, 2, -1));
    EXPECT_EQ(box.WorldBounds().max, Vec3(2, 4, 1));
}

TEST_F(PhysicsTest, ASweepSkipsWhatItStartsInAndStopsAtTheFirstWall) {
    Put<BoxCollider>("own", {});
    Put<BoxCollider>("wall", {0.9f, 0, 4});
    // The size is given as half extents. The wall begins at x 0.4 and z 3.5, so a box reaching 0.5
    // from its middle catches it after 3.5 - 0.5 = 3 units; a reach of 2.9 ends short, and half a
    // width of 0.3 passes beside it.
    const auto hit = Physics::SweepBox({}, Vec3{0.5f}, kNoRotation, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object().Name(), "wall");
    EXPECT_NEAR(hit->distance, 3, 0.02f);
    EXPECT_FALSE(Physics::SweepBox({}, Vec3{0.5f}, kNoRotation, 2.9f));
    EXPECT_FALSE(Physics::SweepBox({}, Vec3{0.3f}, kNoRotation, 10));
}

TEST_F(PhysicsTest, TriggersMovedByHandEnterStayAndExitOnBothSides) {
    auto& first = Put<SphereCollider>("first", {5, 0, 0});
    auto& second = Put<BoxCollider>("second", {10, 0, 0});
    // The middles are 0.8 times the root of 2 apart, about 1.13, and the two radii add up to 1.
    auto& tool = Put<SphereCollider>("tool", {5.8f, 0.8f, 0});  // Only the bounds overlap.
    tool.isTrigger = first.isTrigger = true;
    auto& toolLog = tool.Object().Add<ContactLog>();
    auto& secondLog = second.Object().Add<ContactLog>();
    Step();
    EXPECT_THAT(toolLog.Take(), IsEmpty());

    tool.Object().SetPosition({5.8f, 0, 0});
    // Three steps give one enter and two stays.
    Step(3);
    // A jump leaves one trigger and enters another in the same step, and the exit is told first.
    tool.Object().SetPosition({10, 0, 0});
    Step();
    EXPECT_THAT(toolLog.Take(),
                ElementsAre("enter first", "stay first", "stay first", "exit first", "enter second"));

    // Switched off, the tool hears nothing more, but the other side is still told of the exit. Its
    // log was not taken since the tool arrived, so it also holds the enter.
    tool.Object().SetActive(false);
    Step();
    EXPECT_THAT(secondLog.Take(), ElementsAre("enter tool", "exit tool"));
    EXPECT_THAT(toolLog.Take(), IsEmpty());

    // The second collider is not on the one layer the tool now meets, so switching the tool on
    // again makes no contact.
    tool.meets = LayerMask::Of({"Water"});
    tool.Object().SetActive(true);
    Step();
    EXPECT_THAT(secondLog.Take(), IsEmpty());
}

TEST_F(PhysicsTest, ABodyHearsItsPartsAndAListenerMayDestroyOrThrow) {
    auto& body = Put<RigidBody>("tool", {});
    body.isKinematic = true;
    body.Object().Add<BoxCollider>();
    // The log sits on the body, the trigger on its child, so the lines show that contacts of parts
    // reach the body. The body's own box and tip overlap too, yet are not noted.
    Put<BoxCollider>("tip", {}, &body.Object()).isTrigger = true;
    Put<BoxCollider>("germ", {});
    SceneObject& doomed = Put<BoxCollider>("doomed", {}).Object();
    Put<BoxCollider>("last", {});
    auto& log = body.Object().Add<ContactLog>();
    // The first line destroys the doomed object before its own contact is told, so that is
    // dropped. At the second the reference is dead and the hook throws, which counts as the one
    // fault; the line was stored before that.
    log.onEach = [victim = Ref<SceneObject>(doomed)] { victim->DestroyNow(); };

    Step();
    EXPECT_THAT(log.Take(), ElementsAre("enter germ", "enter last"));
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(PhysicsTest, ABodyLandsRestsAndFallsAgainWhenItsFloorIsIgnored) {
    auto& floor = PutFloor();
    auto& piece = Put<MeshCollider>("piece", {0, 1, 0});
    piece.mesh = Diamond();
    piece.Object().SetLocalScale(Vec3{0.2f});
    auto& body = piece.Object().Add<RigidBody>();
    // Without this the piece would tip over instead of standing on its point, 1 times 0.2 above
    // the floor.
    body.freezeRotation = Axes::All();
    auto& log = piece.Object().Add<ContactLog>();

    RunFor(4);
    EXPECT_NEAR(piece.Object().Position().y, 0.2f, 0.015f);
    EXPECT_THAT(log.Take(), ElementsAre("land floor"));
    // An unchanged version shows that the pose was not written at all, which comparing positions
    // could miss.
    const auto version = piece.Object().PoseVersion();
    RunFor(1);
    EXPECT_EQ(piece.Object().PoseVersion(), version) << "a body at rest should sleep";

    body.AddImpulse({2, 0, 0});
    RunFor(4);
    EXPECT_NEAR(piece.Object().Position().x, 0.34f, 0.06f) << "friction should stop it";

    // The body is at rest by now, so ignoring the floor must also wake it and end the contact, or
    // it would hang in the air.
    piece.IgnoreCollision(floor);
    RunFor(1);
    EXPECT_LT(piece.Object().Position().y, -3);
    EXPECT_THAT(log.Take(), ElementsAre("leave floor"));
}

TEST_F(PhysicsTest, BodiesIgnoreEachOtherBounceAndNeverTunnel) {
    // A floor of 0.02 is far thinner than the way the bullet goes in a frame: about one unit, at
    // 60 units a second and 60 frames.
    PutFloor(0.02f).surface.bounciness = 0.8f;
    const auto drop = [](Vec3 position) -> SphereCollider& {
        auto& ball = Put<SphereCollider>("ball", position);
        ball.radius = 0.1f;
        // A soft ball comes to rest although the floor is bouncy. The last ball's surface is
        // replaced as a whole, which clears the flag, so it bounces.
        ball.surface.soft = true;
        ball.Object().Add<RigidBody>();
        return ball;
    };
    auto& lower = drop({0, 0.1f, 0});
    auto& upper = drop({0, 0.5f, 0});
    upper.IgnoreCollision(lower);
    auto& bullet = drop({3, 2.3f, 0});
    bullet.Body()->velocity = {0, -60, 0};
    auto& bouncy = drop({6, 2, 0});
    bouncy.surface = {.bounciness = 0.8f};
    const auto& shapeless = Put<RigidBody>("shapeless", {9, 1, 0});

    RunFor(1.1);
    // Both started in one column, and the upper one ends at the same height of 0.1: it fell
    // through the lower.
    EXPECT_NEAR(upper.Object().Position().y, 0.1f, 0.015f);
    EXPECT_NEAR(bullet.Object().Position().y, 0.1f, 0.015f);
    EXPECT_GT(bouncy.Object().Position().y, 0.9f);
    // A body needs no collider to fall: 1.1 seconds take it about 6 units down, from 1 to -5.
    EXPECT_NEAR(shapeless.Object().Position().y, -5, 0.1f);
}

TEST_F(PhysicsTest, AKinematicBodyMovesInTheStepAndShovesASleeper) {
    PutFloor();
    SceneObject& crate = Put<BoxCollider>("crate", {2, 0.5f, 0}).Object();
    crate.Add<RigidBody>();
    auto& knife = Put<BoxCollider>("knife", {0, 0.5f, 0}).Object().Add<RigidBody>();
    knife.isKinematic = true;
    // Time for the crate to fall asleep, so that the push has to wake it.
    RunFor(4);

    for (int frame = 1; frame <= 60; ++frame) {
        // MoveTo takes effect in the Step that follows. Sixty moves of 1/20 end at x 3.
        knife.MoveTo({static_cast<float>(frame) / 20, 0.5f, 0});
        Step();
    }
    EXPECT_FLOAT_EQ(knife.Object().Position().x, 3);
    // Knife and crate each reach half a unit, so the crate's middle must end near 4.
    EXPECT_GT(crate.Position().x, 3.9f);

    crate.Get<RigidBody>()->isKinematic = true;
    crate.SetPosition({0, 5, 0});
    RunFor(1);
    EXPECT_EQ(crate.Position(), Vec3(0, 5, 0));
}

TEST_F(PhysicsTest, AControllerStandsOnTheFloorAndSlidesAlongWalls) {
    PutFloor();
    Put<BoxCollider>("wall", {2, 0, 0}).size = {0.1f, 8, 40};
    auto& walker = Put<CharacterController>("walker", {0, 3, 0});
    walker.Move({0, -1, 0});
    EXPECT_FALSE(walker.IsGrounded());
    walker.Move({5, -3, 2});
    EXPECT_TRUE(walker.IsGrounded());
    // The wall's near face is at 1.95 and the walker's radius 0.5, so it stops at x 1.45. The
    // blocked part of the move is lost, while the 2 units along the wall are kept. Its middle
    // stands 1 above the floor.
    EXPECT_LT(glm::distance(walker.Object().Position(), {1.45f, 1, 2}), 0.02f);
}

TEST_F(PhysicsTest, AControllerWalksUpAndRestsOnAGentleSlopeButNotASteepOne) {
    PutFloor();
    auto& ramp = Put<BoxCollider>("ramp", {3, 0, 0});
    ramp.size = {30, 0.1f, 10};
    auto& walker = Put<CharacterController>("walker", {});
    for (const auto& [degrees, climbs] : {std::pair{30.f, true}, {60.f, false}}) {
        SCOPED_TRACE(degrees);
        ramp.Object().SetEuler({0, 0, degrees});
        walker.Object().SetPosition({0, 1, 0});
        // The downward part of each move keeps the walker on the ground as it goes.
        for (int frame = 0; frame < 90; ++frame) walker.Move({0.1f, -0.02f, 0});
        const Vec3 reached = walker.Object().Position();
        EXPECT_EQ(reached.y > 1.1f, climbs);
        // Thirty pushes down, 1.5 units in all, must not make it slide back from where it stopped.
        for (int frame = 0; frame < 30; ++frame) walker.Move({0, -0.05f, 0});
        EXPECT_TRUE(walker.IsGrounded());
        EXPECT_LT(glm::distance(walker.Object().Position(), reached), 0.02f);
    }
}

TEST_F(PhysicsTest, AnOverlapBoxIsTurnedAndMeasuredFromItsMiddle) {
    Put<SphereCollider>("along", {2.2f, 0, -2.2f});
    Put<SphereCollider>("across", {2.2f, 0, 2.2f});
    Put<SphereCollider>("beyond", {-2.7f, 0, 2.7f});
    // The half size is 3 by 1 by 0.2, and the turn points its long side along +X and -Z. The first
    // ball is 3.1 off that way, within 3 plus its radius of 0.5; the last is 3.8 off the other
    // way, and the second lies off the narrow side.
    EXPECT_THAT(NamesOf(Physics::OverlapBox({}, {3, 1, 0.2f}, FromEuler({0, 45, 0}))), ElementsAre("along"));
}

}  // namespace
}  // namespace mibbo
