#include <gtest/gtest.h>

#include "engine/ar/ar_camera_background.h"
#include "engine/ar/ar_face_manager.h"
#include "engine/camera/scripted_camera.h"
#include "engine/face/scripted_face.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

/// A session, its camera manager and face manager, before a main camera, over a plain wall that the
/// scripted face stands in front of.
class ArTest : public EngineTest {
protected:
    void SetUp() override {
        Cameras::SetOpener([this] {
            ++opened;
            return std::make_unique<ScriptedCamera>(std::vector{Bitmap(64, 48, {120, 130, 140, 255})},
                                                    ScriptedCamera::Settings{});
        });
        SceneObject& view = SceneObject::Create("View");
        view.SetTag("MainCamera");
        view.Add<Camera>();
        SceneObject& ar = SceneObject::Create("Ar");
        session = &ar.Add<ArSession>();
        cameraManager = &ar.Add<ArCameraManager>();
        faceManager = &ar.Add<ArFaceManager>();
        faceManager->facesChanged.Connect(
            [this](const FacesChanged& changes) { batches.push_back(changes); });
    }

    void TearDown() override {
        Cameras::SetOpener(nullptr);
        EngineTest::TearDown();
    }

    /// Until the tracker is ready and has read a picture, and the batches so far dropped.
    void Settle() {
        ASSERT_TRUE(RunUntil([&] { return session->State() == ArSessionState::Tracking; }));
        Step(2);
        batches.clear();
    }

    int opened = 0;
    Ref<ArSession> session;
    Ref<ArCameraManager> cameraManager;
    Ref<ArFaceManager> faceManager;
    std::vector<FacesChanged> batches;
};

TEST_F(ArTest, TheSessionHoldsTheCameraAndTrackerOnlyWhileEnabled) {
    EXPECT_EQ(opened, 1);
    Settle();
    ASSERT_TRUE(cameraManager->Picture());
    EXPECT_EQ(cameraManager->Picture()->Width(), 640);
    EXPECT_EQ(cameraManager->CurrentConfiguration().size, IVec2(640, 480));
    EXPECT_NE(session->Tracker(), nullptr);

    session->SetEnabled(false);
    EXPECT_EQ(session->State(), ArSessionState::None);
    EXPECT_EQ(session->Camera(), nullptr);
    EXPECT_EQ(session->Tracker(), nullptr);
    Step(3);  // Nothing to read: no faults.

    // Enabled again, as after the camera was allowed, it opens a fresh camera whose pictures count anew.
    session->SetEnabled(true);
    EXPECT_EQ(opened, 2);
    Settle();
    EXPECT_EQ(session->State(), ArSessionState::Tracking);
}

TEST_F(ArTest, WithoutACameraTheSessionIsUnsupported) {
    Cameras::SetOpener([] { return std::make_unique<NoCamera>(CameraStatus::NotAllowed); });
    session->SetEnabled(false);
    session->SetEnabled(true);
    Step(5);
    EXPECT_EQ(session->State(), ArSessionState::Unsupported);
    EXPECT_FALSE(cameraManager->Picture());
    EXPECT_EQ(faceManager->TrackedCount(), 0);
}

TEST_F(ArTest, ConfigurationsKeepTheCamerasShapeAndRefuseOthers) {
    Settle();
    const std::vector<CameraConfiguration> offered = cameraManager->GetConfigurations();
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0].size, IVec2(640, 480));
    EXPECT_EQ(offered[2].size, IVec2(1280, 960));
    cameraManager->SetConfiguration(offered[1]);
    Step(3);
    EXPECT_EQ(cameraManager->Picture()->Width(), 960);
    EXPECT_EQ(cameraManager->Lens().size, IVec2(960, 720));
    EXPECT_THROW(cameraManager->SetConfiguration({{1000, 1000}}), std::invalid_argument);
}

TEST_F(ArTest, AFaceIsAddedOnceThenUpdatedHeldWhenLostAndRemoved) {
    Settle();
    FaceTracking::SetScript(ScriptedFace{.position = {0.05f, 0.02f, 0.5f}, .rollDegrees = 15});
    Step(2);
    ASSERT_FALSE(batches.empty());
    ASSERT_EQ(batches[0].added.size(), 1u);
    const Ref<TrackedFace> face = batches[0].added[0];
    EXPECT_EQ(faceManager->TrackedCount(), 1);
    EXPECT_EQ(face->trackingState(), TrackingState::Tracking);
    // Later pictures update the same face.
    for (std::size_t b = 1; b < batches.size(); ++b) {
        EXPECT_TRUE(batches[b].added.empty());
        ASSERT_EQ(batches[b].updated.size(), 1u);
        EXPECT_EQ(batches[b].updated[0], face.Get());
    }
    // It is a child of the view, where the reading puts it, but mirrored as the front camera shows it; its
    // front (-z, as props are made) faces the view, and it leans as the head does.
    EXPECT_EQ(face->Object().Parent(), &Camera::Main()->Object());
    const Vec3 at = face->Object().LocalPosition();
    EXPECT_NEAR(at.x, -0.05f, 0.01f);
    EXPECT_NEAR(at.y, 0.02f, 0.01f);
    EXPECT_NEAR(at.z, 0.5f, 0.03f);
    EXPECT_GT(glm::dot(face->Object().Forward(), kForward), 0.9f);
    EXPECT_TRUE(face->HasLandmarks());
    EXPECT_EQ(face->vertices().size(), std::size_t(FaceMesh::kVertexCount));
    // Clockwise on the picture is anticlockwise in the mirror: the face's top leans to the view's left.
    EXPECT_NEAR(face->Object().Up().x, -std::sin(glm::radians(15.f)), 0.05f);

    // Lost: held where it was, limited, for a second; then removed in a batch of its own.
    batches.clear();
    FaceTracking::SetScript(ScriptedFace{.present = false});
    Step(2);
    EXPECT_EQ(face->trackingState(), TrackingState::Limited);
    EXPECT_NEAR(face->Object().LocalPosition().x, at.x, 1e-4f);
    RunFor(0.8);
    EXPECT_EQ(faceManager->TrackedCount(), 1);
    RunFor(0.3);
    EXPECT_EQ(faceManager->TrackedCount(), 0);
    ASSERT_FALSE(batches.empty());
    ASSERT_EQ(batches.back().removed.size(), 1u);
    Step();
    EXPECT_FALSE(face);

    // Found again: a new face.
    batches.clear();
    FaceTracking::SetScript(ScriptedFace{});
    Step(2);
    ASSERT_FALSE(batches.empty());
    EXPECT_EQ(batches[0].added.size(), 1u);
}

TEST_F(ArTest, EyesSitEitherSideOfThePoseAndFollowTheBlinks) {
    Settle();
    FaceTracking::SetScript(ScriptedFace{.blinkLeft = 1, .blinkRight = 0, .jawOpen = 0.8f});
    Step(2);
    ASSERT_EQ(faceManager->TrackedCount(), 1);
    const TrackedFace& face = *faceManager->trackables()[0];
    // An eye spacing of about 6 cm apart, level, about the pose.
    EXPECT_NEAR(glm::distance(face.leftEye().position, face.rightEye().position), 0.062f, 0.01f);
    EXPECT_NEAR(face.leftEye().position.y, 0, 0.005f);
    EXPECT_NEAR(face.leftEye().position.x + face.rightEye().position.x, 0, 0.005f);
    // The mesh in the same space: chin below, forehead above, and its middle bulging towards the view.
    const std::vector<Vec3>& mesh = face.vertices();
    EXPECT_LT(mesh[FaceMesh::kChin].y, -0.06f);
    EXPECT_GT(mesh[FaceMesh::kForehead].y, 0.03f);
    EXPECT_LT(std::ranges::min(mesh, {}, &Vec3::z).z, -0.01f);
    EXPECT_GT(face.Reading().blinkLeft, 0.8f);
    EXPECT_LT(face.Reading().blinkRight, 0.2f);
    EXPECT_NEAR(face.Reading().jawOpen, 0.8f, 0.1f);
}

TEST_F(ArTest, RemovingTheManagerLetsItsFacesGo) {
    Settle();
    FaceTracking::SetScript(ScriptedFace{});
    Step(2);
    const Ref<TrackedFace> face = faceManager->trackables().at(0);
    batches.clear();
    faceManager->SetEnabled(false);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].removed.size(), 1u);
    Step();
    EXPECT_FALSE(face);
}

TEST(ArCameraBackground, TheViewSeesThePicturesHeightOrItsCroppedWidth) {
    const CameraLens lens = CameraLens::Of({640, 480});
    const float fullHeight = glm::degrees(2 * std::atan(240 / lens.focalPixels));
    struct Case {
        float aspect;
        float degrees;
    };
    for (const Case& c : {Case{405.f / 720, fullHeight}, Case{4.f / 3, fullHeight},
                          Case{16.f / 9, glm::degrees(2 * std::atan(180 / lens.focalPixels))}}) {
        EXPECT_NEAR(ArCameraBackground::FieldOfView(lens, c.aspect), c.degrees, 0.01f) << c.aspect;
    }
}

}  // namespace
}  // namespace mibbo
