#include "engine/face/face_tracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/ar/face_mesh.h"
#include "engine/camera/scripted_camera.h"
#include "engine/face/scripted_face.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

const std::filesystem::path kDrawnFace = std::filesystem::path(__FILE__).parent_path() / "drawn_face.jpg";
constexpr const char* kModel = "/usr/share/dlib/shape_predictor_68_face_landmarks.dat";

class FaceTrackerTest : public EngineTest {
protected:
    static bool HasModel() { return std::filesystem::exists(kModel); }

    /// Hands the tracker the camera's picture at each time, one frame apart, and gives its results.
    static std::vector<FaceTrackerResult> Track(FaceTracker& tracker, CameraSource& camera,
                                                const std::vector<double>& times) {
        EXPECT_TRUE(RunUntil([&] { return tracker.IsReady(); }));
        std::vector<FaceTrackerResult> results;
        for (const double time : times) {
            std::optional<CameraImage> picture = camera.Newest(0, {640, 480}, time);
            EXPECT_TRUE(picture);
            const std::uint64_t serial = picture->serial;
            tracker.Submit(std::move(*picture));
            Step();  // The frame waits for the tracker's ticket, as under the driver.
            const std::optional<FaceTrackerResult> result = tracker.Latest();
            EXPECT_TRUE(result && result->serial == serial);
            if (result) results.push_back(*result);
        }
        return results;
    }
};

TEST_F(FaceTrackerTest, FollowsATiltingFaceWithTheModel) {
    if (!HasModel()) GTEST_SKIP() << "libdlib-data's landmark model is not installed";
    // The head tilts up to 40 degrees, which the detector misses unless the picture is turned back.
    auto camera = ScriptedCamera::FromPath(kDrawnFace, {.swayDegrees = 40, .swayPeriodSeconds = 4});
    FaceTracker tracker({.modelPath = kModel});
    std::vector<double> times;
    for (int k = 0; k <= 15; ++k) times.push_back(k / 15.0 + 0.001);
    const std::vector<FaceTrackerResult> results = Track(tracker, *camera, times);

    EXPECT_TRUE(tracker.HasLandmarkModel());
    for (const FaceTrackerResult& result : results) {
        ASSERT_TRUE(result.face) << "lost at " << result.time;
        EXPECT_TRUE(result.face->landmarks.hasPoints);
        const float sway = 40 * float(std::sin(2 * M_PI * result.time / 4));
        EXPECT_NEAR(result.face->rollDegrees, sway, 6) << "at " << result.time;
        // Eyes open and mouth shut, as drawn.
        EXPECT_LT(result.face->blinkLeft, 0.5f);
        EXPECT_LT(result.face->jawOpen, 0.3f);
        // About an arm's length away, in front of the camera.
        EXPECT_NEAR(result.face->position.z, 0.5f, 0.25f);
    }
    // The chin lies below the nose, whatever the tilt.
    const FaceLandmarks& last = results.back().face->landmarks;
    EXPECT_GT(last.points[8].y, last.points[30].y);
}

TEST_F(FaceTrackerTest, WithoutTheModelFindsTheBoxAlone) {
    auto camera = ScriptedCamera::FromPath(kDrawnFace, {});
    FaceTracker tracker({.modelPath = "/nowhere/landmarks.dat"});
    const std::vector<FaceTrackerResult> results = Track(tracker, *camera, {0, 0.1});
    EXPECT_FALSE(tracker.HasLandmarkModel());
    for (const FaceTrackerResult& result : results) {
        ASSERT_TRUE(result.face);
        EXPECT_FALSE(result.face->landmarks.hasPoints);
        const Rect& box = result.face->landmarks.box;
        EXPECT_NEAR(box.Center().x, 320, 30);
        EXPECT_NEAR(box.Center().y, 260, 40);
        // Nothing blinks or opens without points, and the mesh is empty, so no shape can be read from it.
        EXPECT_EQ(result.face->blinkLeft, 0);
        EXPECT_EQ(result.face->jawOpen, 0);
        EXPECT_TRUE(
            FaceMesh::FromLandmarks(result.face->landmarks, box.Center(), 0, 0.001f).vertices.empty());
    }
}

TEST_F(FaceTrackerTest, APictureWithoutAFaceFindsNone) {
    ScriptedCamera camera({Bitmap(320, 240, {128, 140, 150, 255})}, {});
    FaceTracker tracker({.modelPath = HasModel() ? kModel : ""});
    const std::vector<FaceTrackerResult> results = Track(tracker, camera, {0});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].face);
    EXPECT_EQ(results[0].pictureSize, IVec2(640, 480));
}

TEST_F(FaceTrackerTest, TakesOnlyTheNewestPictureAndLetsGoWhileReading) {
    // Pictures come faster than they are read, from the main thread, while results are read there too: each
    // result is for a picture that was handed over, and none goes back in time.
    ScriptedCamera camera({Bitmap(640, 480, {90, 90, 90, 255})}, {.framesPerSecond = 60});
    FaceTracker tracker({.modelPath = "", .mostPerSecond = 1000});
    ASSERT_TRUE(RunUntil([&] { return tracker.IsReady(); }));
    std::uint64_t lastSeen = 0;
    for (int frame = 0; frame < 120; ++frame) {
        tracker.Submit(*camera.Newest(0, {}, frame / 60.0));
        if (const auto result = tracker.Latest()) {
            EXPECT_GE(result->serial, lastSeen);
            lastSeen = result->serial;
        }
    }
    Step();
    ASSERT_TRUE(tracker.Latest());
    EXPECT_EQ(tracker.Latest()->serial, 120u);

    // Let go with a picture waiting and one being read: neither blocks nor leaves a ticket the frame waits
    // on.
    auto busy = std::make_unique<FaceTracker>(FaceTrackerSettings{});
    ASSERT_TRUE(RunUntil([&] { return busy->IsReady(); }));
    busy->Submit(*camera.Newest(0, {}, 0));
    busy->Submit(*camera.Newest(0, {}, 1));
    busy.reset();
    Step();
    EXPECT_TRUE(Jobs::IsIdle());
}

TEST_F(FaceTrackerTest, TheRateDropsPicturesThatComeTooSoon) {
    ScriptedCamera camera({Bitmap(64, 48)}, {.framesPerSecond = 60});
    FaceTracker tracker({.modelPath = "", .detectionSize = {64, 48}});
    ASSERT_TRUE(RunUntil([&] { return tracker.IsReady(); }));
    std::vector<std::uint64_t> read;
    for (int frame = 0; frame < 12; ++frame) {
        tracker.Submit(*camera.Newest(0, {}, frame / 60.0));
        Step();
        if (read.empty() || read.back() != tracker.Latest()->serial) read.push_back(tracker.Latest()->serial);
    }
    // 15 a second of 60: every fourth picture.
    EXPECT_EQ(read, (std::vector<std::uint64_t>{1, 5, 9}));
}

TEST_F(FaceTrackerTest, AScriptedFaceAnswersEveryPictureUntilTheScriptEnds) {
    // Plain pictures: whatever face is found comes from the script.
    ScriptedCamera camera({Bitmap(320, 240, {128, 140, 150, 255})}, {});
    FaceTracker tracker({.modelPath = "", .mostPerSecond = 1000});
    ASSERT_TRUE(RunUntil([&] { return tracker.IsReady(); }));
    const auto track = [&](double time) {
        tracker.Submit(*camera.Newest(0, {}, time));
        Step();
        return *tracker.Latest();
    };

    FaceTracking::SetScript(ScriptedFace{.position = {-0.1f, 0.05f, 0.6f}, .blinkRight = 1, .jawOpen = 0.5f});
    FaceTrackerResult result = track(0);
    ASSERT_TRUE(result.face);
    EXPECT_EQ(result.pictureSize, IVec2(320, 240));
    EXPECT_NEAR(result.face->position.x, -0.1f, 1e-3f);
    EXPECT_NEAR(result.face->position.z, 0.6f, 1e-3f);
    EXPECT_EQ(result.face->blinkLeft, 0);
    EXPECT_EQ(result.face->blinkRight, 1);
    EXPECT_NEAR(result.face->jawOpen, 0.5f, 1e-3f);
    // To the picture's left and further away: a small box left of the middle.
    EXPECT_LT(result.face->landmarks.box.Center().x, 160);
    EXPECT_LT(result.face->landmarks.box.width, 100);

    FaceTracking::SetScript(ScriptedFace{.present = false});
    EXPECT_FALSE(track(0.1).face);
    FaceTracking::SetScript({});
    result = track(0.2);
    EXPECT_FALSE(result.face);
    EXPECT_EQ(result.pictureSize, IVec2(640, 480));
}

TEST(ScriptedFaceTest, ItsPointsReadBackAsItsPose) {
    // The reading is what the tracker reports for a real face, so a script plays as a child would.
    const CameraLens lens = CameraLens::Of({640, 480});
    const ScriptedFace poses[] = {
        {},
        {.position = {0.12f, -0.08f, 0.3f}, .rollDegrees = 35},
        {.position = {-0.05f, 0.02f, 1.1f}, .rollDegrees = -50, .yawDegrees = 30, .jawOpen = 0.4f},
        {.rollDegrees = 170, .yawDegrees = -60, .jawOpen = 1},
    };
    for (const ScriptedFace& pose : poses) {
        const FaceLandmarks points = PlaceFace(pose, lens);
        const FaceReading reading = ReadFace(points, lens);
        EXPECT_NEAR(glm::distance(reading.position, pose.position), 0, 1e-3f) << pose.rollDegrees;
        EXPECT_NEAR(reading.rollDegrees, pose.rollDegrees, 0.1f);
        EXPECT_NEAR(reading.yawDegrees, pose.yawDegrees, 0.1f);
        EXPECT_NEAR(reading.jawOpen, pose.jawOpen, 1e-3f);
        // An eye that is not told to blink is as open as an ordinary eye.
        EXPECT_NEAR(reading.leftEyeRatio, BlinkBaseline::kOpen, 1e-3f);
        // The box holds every point, and the face's mesh is built on them.
        const Rect& box = points.box;
        const Rect around{box.x - 1, box.y - 1, box.width + 2, box.height + 2};
        for (const Vec2& point : points.points) EXPECT_TRUE(around.Contains(point));
        EXPECT_EQ(FaceMesh::PicturePoints(points).size(), 1220u);
    }
    BlinkBaseline eye;
    EXPECT_GT(eye.Blink(ReadFace(PlaceFace({.blinkLeft = 1}, lens), lens).leftEyeRatio), 0.95f);
}

TEST(BlinkBaselineTest, ABlinkIsShutAgainstTheEyesOwnOpenness) {
    BlinkBaseline eye;
    // A narrow eye that stays so becomes the baseline; shutting it still reads as a blink.
    for (int i = 0; i < 300; ++i) eye.Blink(0.26f);
    EXPECT_LT(eye.Blink(0.26f), 0.1f);
    EXPECT_GT(eye.Blink(0.11f), 0.9f);
    // A blink does not drag the baseline down.
    for (int i = 0; i < 5; ++i) eye.Blink(0.1f);
    EXPECT_NEAR(eye.Open(), 0.26f, 0.03f);
}

TEST(FaceMeshTest, PinsTheMeasuredVerticesToTheirLandmarks) {
    FaceLandmarks face;
    face.hasPoints = true;
    for (int i = 0; i < 68; ++i) face.points[i] = {200 + 3 * i, 100 + float((i * 37) % 200)};
    for (int i = 0; i <= 16; ++i) {
        const float a = glm::radians(180.f * float(i) / 16);
        face.points[i] = {320 - 100 * std::cos(a), 240 + 130 * std::sin(a)};
    }
    const std::vector<Vec2> mesh = FaceMesh::PicturePoints(face);
    ASSERT_EQ(mesh.size(), 1220u);
    const std::pair<int, int> pins[] = {{35, 8},   {875, 1},   {447, 15}, {1055, 4},
                                        {926, 12}, {1034, 17}, {332, 26}};
    for (const auto& [vertex, landmark] : pins) EXPECT_EQ(mesh[vertex], face.points[landmark]) << vertex;
    const Vec2 brows = (face.points[21] + face.points[22]) / 2.f;
    EXPECT_EQ(mesh[19], brows + 0.5f * (brows - face.points[8]));

    // Every vertex is used, and in the face's own space the chin lies below the forehead.
    const std::vector<int>& triangles = FaceMesh{}.triangles();
    std::vector<bool> used(1220, false);
    for (const int index : triangles) used.at(index) = true;
    EXPECT_TRUE(std::ranges::all_of(used, [](bool u) { return u; }));
    const FaceMesh local = FaceMesh::FromLandmarks(face, {320, 240}, 0, 0.001f);
    EXPECT_LT(local.vertices[35].y, local.vertices[19].y);
}

}  // namespace
}  // namespace mibbo
