/*
 * Places a target, lets a camera follower run and compares where the camera comes to rest.
 * Follow() builds the scene, target and camera anew and adds the follower under test;
 * ExpectCameraAt() lets time pass and measures the distance. The last test turns this round and
 * checks an object that is held inside a camera's view.
 */
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "rooms/cameras/free_follow_cameras.h"
#include "rooms/cameras/hallway_follow_cam.h"
#include "rooms/cameras/kuri_camera_follower.h"
#include "rooms/cameras/tiny_room_follow_cam.h"
#include "rooms/cameras/viewport_boundary_limiter.h"
#include "support/app_test.h"

namespace mibbo::rooms {
namespace {

class RoomCameras : public AppTest {
protected:
    // The named scene is current before the follower is added, because some followers choose their
    // limits by scene. The camera's start at (0, 4, -7) is the offset or resting place that
    // several expectations build on.
    template <class Follower>
    Follower& Follow(const std::string& scene = "Anywhere") {
        Scenes::Create(scene);
        Scenes::SetCurrent(scene);
        target = SceneObject::Create("target");
        camera = SceneObject::Create("camera");
        camera->SetPosition({0, 4, -7});
        return camera->Add<Follower>([&](Follower& follower) { follower.target = target; });
    }

    // Three seconds let a smoothed movement settle, and the small tolerance absorbs what remains
    // of it.
    void ExpectCameraAt(Vec3 expected) {
        RunFor(3);
        EXPECT_LT(glm::distance(camera->Position(), expected), 0.02f)
            << Codec<Vec3>::Write(camera->Position()).Dump();
    }

    Ref<SceneObject> target, camera;
};

TEST_F(RoomCameras, BoundsDependOnTheRoomAndTheShapeOfTheScreen) {
    // The target lies far beyond the lower limits, so the camera stops in that corner. In the
    // bathroom the screen's shape changes only the depth, and a scene without an entry gets limits
    // of its own.
    const struct {
        const char* scene;
        IVec2 screen;
        Vec3 farthest;
    } cases[] = {
        {"BathRoom_Space_Scene", {1280, 720}, {50, 4, 4.68f}},
        {"BathRoom_Space_Scene", {1430, 1000}, {50, 4, 3.15f}},
        {"BathRoom_Space_Scene", {1024, 768}, {50, 4, 3.4f}},
        {"BabyRoom_Space_Scene", {1280, 720}, {32, 6.05f, -44.6f}},
        {"Unlisted", {1280, 720}, {0, 4, 4.46f}},
    };
    for (const auto& [scene, screen, farthest] : cases) {
        // Starts the app afresh for each case, before the window size is set.
        Launch();
        Screen::SetWindowSize(screen);
        Follow<TinyRoomFollowCam>(scene).limitX = true;
        target->SetPosition({-99, 0, -99});
        ExpectCameraAt(farthest);
    }
}

TEST_F(RoomCameras, TheHallwayKeepsTheScenesOffsetWhereverMibboArrives) {
    Follow<HallwayFollowCam>("Hallway_Space_Scene").limitX = true;
    target->SetPosition({5, 0, 2});
    // The start offset (0, 4, -7) added to (5, 0, 2) gives (5, 4, -5). The far target below is cut
    // to 11 across and 3 in depth.
    ExpectCameraAt({5, 4, -5});
    target->SetPosition({99, 0, 99});
    ExpectCameraAt({11, 4, 3});
    EXPECT_EQ(std::ranges::count(TakeTraced("event"), "userflow_hallwayscene"), 1);
}

TEST_F(RoomCameras, TheBoundaryCameraStopsSidewaysButFollowsUpward) {
    auto& follower = Follow<CameraBoundaryFollow>();
    // The freeze holds the camera at its start until SetOffsetY() is called. Then x stops at 10
    // although the target is at 50, while y still rises.
    follower.freezeCameraFollow = true;
    target->SetPosition({50, 2, 0});
    ExpectCameraAt({0, 4, -7});
    follower.SetOffsetY(6);
    ExpectCameraAt({10, 6.5f, -7});
}

TEST_F(RoomCameras, TheCollisionCameraComesInFrontOfAWall) {
    auto& follower = Follow<CameraCollisionFollow>();
    follower.offset = {0, 0, -7};
    follower.collisionMask = LayerMask::All();
    SceneObject& wall = SceneObject::Create("wall");
    wall.Add<BoxCollider>([](BoxCollider& box) { box.size = {9, 9, 0.2f}; });
    // The camera stays half a unit in front of the wall: a face at 2 gives 1.5. At 0.3 that would
    // be negative, so 0.1 is the least, and a wall at 20 lies beyond the full offset of 7.
    for (const auto& [wallFace, distance] : {std::pair{2.f, 1.5f}, {0.3f, 0.1f}, {20.f, 7.f}}) {
        // The box is 0.2 thick, so its centre goes 0.1 behind the face.
        wall.SetPosition({0, 0, -wallFace - 0.1f});
        ExpectCameraAt({0, 0, -distance});
    }
}

TEST_F(RoomCameras, TheChasingCameraJumpsBackWhenItStops) {
    auto& follower = Follow<KuriCameraFollower>();
    target->SetPosition({6, 0, 0});
    follower.StartFollowing();
    ExpectCameraAt({6, 3, -5});
    // From (6, 3, -5) this direction leads to (6, 1, 0), one unit above the target.
    EXPECT_LT(AngleBetween(camera->Forward(), {0, -2, 5}), 1);
    // Stopping returns the camera to the place it had before the chase, not to a point near the
    // target.
    follower.StopFollowing();
    ExpectCameraAt({0, 4, -7});
}

TEST_F(RoomCameras, TheLimiterKeepsMibboInsideTheView) {
    auto& view = SceneObject::Create("camera").Add<Camera>();
    SceneObject& mibbo = SceneObject::Create("mibbo");
    mibbo.Add<ViewportBoundaryLimiter>().mainCamera = view;
    mibbo.SetPosition({50, 1, 10});
    Step();
    // Far off to the right, the object is brought back to 95 percent of the view's width within
    // one frame, and its height is left alone.
    EXPECT_NEAR(view.WorldToViewport(mibbo.Position()).x, 0.95, 0.001);
    EXPECT_EQ(mibbo.Position().y, 1);
}

}  // namespace
}  // namespace mibbo::rooms
