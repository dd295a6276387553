/*
 * Drives the face camera through its real scene, with taps as input and a scripted face in place
 * of the tracker wherever the outcome must be exact. Enter comes first in the scene tests: it sets
 * the options, launches, answers the prompts and drains the traced sounds. After that a test
 * changes the script or taps a control, lets time run, and reads the result from
 * FaceEffectManager, the scene objects or the sound trace. Reading that trace also empties it, so
 * a check covers only what happened since the last one. A few plain tests call static functions
 * without any app.
 */
#include <gmock/gmock.h>

#include "app/start_up.h"
#include "ar/camera/camera_photo_controller.h"
#include "ar/camera/camera_sound_controller.h"
#include "ar/camera/camera_ui_manager.h"
#include "ar/camera/face_effect_manager.h"
#include "ar/camera/handle_nose_f_anim.h"
#include "ar/camera/touch_pad.h"
#include "ar/photos/photo_capture_cache.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/face/scripted_face.h"
#include "engine/storage/storage.h"
#include "platform/overlay/dialogs.h"
#include "support/app_test.h"

namespace mibbo::ar::camera {
namespace {

using testing::Contains;
using testing::Not;

constexpr char kScene[] = "Hallway_Ingame_Camera_Scene";

class FaceCamera : public AppTest {
protected:
    // Left empty so the base set-up does not run: Enter has to fill in the options before it calls
    // Launch itself.
    void SetUp() override {}

    /// Enters the camera with a drawn face before it, answering the camera's and the pictures' prompts.
    void Enter(bool allow = true, bool scripted = true) {
        options.scene = kScene;
        options.developer = true;
        options.followGameTime = true;
        options.camera = (Application::RootFolder() / "tests/fixtures/drawn_face.jpg").string();
        Launch();
        StoredSettings::SetInt("EndedLoginRewardKey", 1);
        app->Start();
        ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == kScene && platform::Dialogs::Current(); }));
        platform::Dialogs::Answer(allow);
        RunFor(0.3);
        if (platform::Dialogs::Current()) platform::Dialogs::Answer(allow);
        ASSERT_TRUE(RunUntil(app::IsIdle));
        // Skipped when the tracker itself is to read the drawn picture; a scripted face would
        // stand in for what it finds.
        if (scripted) FaceTracking::SetScript(ScriptedFace{});
        RunFor(2);
        // Drops the sounds made while opening, or a later check could hear them as its own.
        TakeTraced("sound");
    }

    // Looks among inactive objects too, so Shows can answer false for a hidden control. The name
    // has to exist in the scene, as the result is dereferenced at once.
    static SceneObject& Find(std::string_view name) { return *Scenes::Find(name, Inactive::Include); }
    static bool Shows(std::string_view name) { return Find(name).IsActive(); }
    static FaceEffectManager& Effects() { return *FaceEffectManager::Instance(); }
    // Null while no face is tracked. Ask again after a face was lost, since the one that returns
    // is a new object.
    static TrackedFace* Face() {
        const auto faces = Scenes::FindAll<TrackedFace>();
        return faces.empty() ? nullptr : faces.front().Get();
    }
};

TEST_F(FaceCamera, AFilterFromTheStripSitsOnTheFaceWithItsTuneAndComesOffWithTheCross) {
    Enter();
    ASSERT_NE(Face(), nullptr);
    EXPECT_FALSE(Shows("PermissionNotice"));
    EXPECT_EQ(Effects().CurrentFaceEffect(), nullptr);

    Tap("Filter_bear");
    RunFor(0.5);
    SceneObject* bear = Effects().CurrentFaceEffect();
    ASSERT_NE(bear, nullptr);
    EXPECT_EQ(bear->Parent(), &Face()->Object());
    EXPECT_TRUE(bear->IsActive());
    EXPECT_THAT(TakeTraced("sound"), Contains("camera_choice"));
    EXPECT_EQ(CameraSoundController::Instance()->CurrentBGM(), "camera_bgm2");

    // The same filter again: nothing at all.
    Tap("Filter_bear");
    RunFor(0.3);
    EXPECT_THAT(TakeTraced("sound"), Not(Contains("camera_choice")));

    // The cross: off the face, the tune plays on.
    Tap("NoFilterButton");
    RunFor(0.3);
    EXPECT_EQ(Effects().CurrentFaceEffect(), nullptr);
    // The pointer still serves here because the cross switches the filter off and keeps its
    // instance.
    EXPECT_FALSE(bear->IsActive());
    EXPECT_EQ(CameraSoundController::Instance()->CurrentBGM(), "camera_bgm2");

    // A face that leaves and comes back wears the filter again, as a new face.
    Tap("Filter_bear");
    FaceTracking::SetScript(ScriptedFace{.present = false});
    RunFor(1.5);
    EXPECT_EQ(Face(), nullptr);
    FaceTracking::SetScript(ScriptedFace{});
    RunFor(0.5);
    ASSERT_NE(Face(), nullptr);
    ASSERT_NE(Effects().CurrentFaceEffect(), nullptr);
    EXPECT_EQ(Effects().CurrentFaceEffect()->Parent(), &Face()->Object());
}

TEST_F(FaceCamera, AnOpenMouthAndABlinkAddWhatTheFilterHasForThem) {
    Enter();
    Tap("Filter_flowers");
    RunFor(0.5);
    std::vector<bool> blinks;
    Effects().OnBlink.Connect([&](bool blinking) { blinks.push_back(blinking); });

    FaceTracking::SetScript(ScriptedFace{.jawOpen = 0.9f});
    RunFor(0.3);
    SceneObject* hearts = Effects().CurrentMouthInstance();
    ASSERT_NE(hearts, nullptr);
    EXPECT_TRUE(hearts->IsActive());
    EXPECT_EQ(hearts->Parent(), &Face()->Object());
    FaceTracking::SetScript(ScriptedFace{});
    RunFor(0.3);
    EXPECT_FALSE(hearts->IsActive());
    // Opened again: the same prop, not another one.
    FaceTracking::SetScript(ScriptedFace{.jawOpen = 0.9f});
    RunFor(0.3);
    EXPECT_EQ(Effects().CurrentMouthInstance(), hearts);
    EXPECT_TRUE(hearts->IsActive());

    // A blink twinkles once; a second while it shows does not, though it is still heard as a blink.
    FaceTracking::SetScript(ScriptedFace{.blinkLeft = 1, .blinkRight = 1});
    RunFor(0.2);
    SceneObject* twinkle = Effects().CurrentBlinkEffect();
    ASSERT_NE(twinkle, nullptr);
    FaceTracking::SetScript(ScriptedFace{});
    RunFor(0.2);
    FaceTracking::SetScript(ScriptedFace{.blinkLeft = 1, .blinkRight = 1});
    RunFor(0.2);
    EXPECT_EQ(Effects().CurrentBlinkEffect(), twinkle);
    // Shut, open, shut gives three entries, though only the first shutting made a twinkle: the
    // second one found it still showing.
    EXPECT_EQ(blinks, (std::vector<bool>{true, false, true}));
    // One eye alone is no blink.
    FaceTracking::SetScript(ScriptedFace{.blinkLeft = 1, .blinkRight = 0});
    RunFor(0.2);
    // The eyes were last reported shut, so opening the right one adds a false at the end of the
    // list.
    EXPECT_EQ(blinks.back(), false);

    // Another filter takes its mouth prop away.
    Tap("Filter_bear");
    RunFor(0.3);
    EXPECT_EQ(Effects().CurrentMouthInstance(), nullptr);
}

TEST_F(FaceCamera, ATapOnThePadDyesTheBearsBandRoundAndRound) {
    Enter();
    // With nothing on the face to react, the pad says nothing.
    Tap("TouchPad");
    RunFor(0.2);
    EXPECT_THAT(TakeTraced("sound"), Not(Contains("camera_tap")));

    Tap("Filter_bear");
    RunFor(0.5);
    const auto band = [] { return Scenes::Find("band")->Get<TouchEventColorChange>(); };
    const auto colour = [&] { return band()->m_targetRenderer->material.color; };
    EXPECT_EQ(colour(), band()->m_materials[0].color);
    std::vector<int> shown;
    for (int tap = 0; tap < 4; ++tap) {
        Tap("TouchPad");
        RunFor(0.2);
        shown.push_back(band()->CurrentIndex());
    }
    // Four colours, so four taps from index 0 go 1, 2, 3 and wrap to 0, which is why the renderer
    // is back at the first material.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(colour(), band()->m_materials[0].color);
    EXPECT_THAT(TakeTraced("sound"), Contains("camera_tap"));
    // The hint comes once the child has left the pad alone for a while.
    EXPECT_FALSE(Shows("PadHint"));
    // The last tap was 0.2 seconds before, so the hint is due somewhere between 0.2 and 3.4
    // seconds after a tap.
    RunFor(3.2);
    EXPECT_TRUE(Shows("PadHint"));

    // Put on again, the band starts from its first colour.
    Tap("Filter_flowers");
    RunFor(0.3);
    EXPECT_FALSE(Shows("PadHint"));
    Tap("Filter_bear");
    RunFor(0.3);
    EXPECT_EQ(band()->CurrentIndex(), 0);
}

TEST_F(FaceCamera, TheKittensHeartsStayBehindAndTheBunnyHopsOnPastTheCross) {
    Enter();
    Tap("Filter_kitty");
    RunFor(0.2);
    // A Ref turns false once its object is destroyed, which the check after the switch relies on;
    // a raw pointer could not tell.
    const Ref<SceneObject> hearts = Scenes::Find("filter_kitty_hearts(Clone)");
    ASSERT_TRUE(hearts);
    EXPECT_EQ(hearts->Parent(), nullptr) << "left where the face was";

    // The bunny is further along the strip.
    Effects().SwitchEffectData(4);
    Step();
    EXPECT_FALSE(hearts) << "the next filter's state sweeps it away";
    // Counting empties the trace, so each call reports only the hops since the one before: three
    // by 5.2 seconds, one in the next 2.6, then none.
    const auto hops = [] {
        const std::vector<std::string> sounds = TakeTraced("sound");
        return std::ranges::count(sounds, std::string("camera_bunny_hop"));
    };
    RunFor(5.2);
    EXPECT_EQ(hops(), 3);
    // The cross takes the bunny off, but its hopping goes on until another filter comes.
    Tap("NoFilterButton");
    RunFor(2.6);
    EXPECT_EQ(hops(), 1);
    Tap("Filter_bear");
    RunFor(3);
    EXPECT_EQ(hops(), 0);
}

TEST_F(FaceCamera, ThePigletsSnoutWigglesOrSniffsEveryFourSecondsWithASnort) {
    Enter();
    Effects().SwitchEffectData(8);
    RunFor(0.2);
    const Ref<HandleNoseFAnim> nose = Effects().CurrentFaceEffect()->Get<HandleNoseFAnim>();
    ASSERT_TRUE(nose);
    TakeTraced("sound");
    // With the 0.2 seconds above this makes 3.8, just short of the first turn at 4, so no state
    // has been picked and the index is still -1.
    RunFor(3.6);
    EXPECT_EQ(nose->LastStateIndex(), -1);
    std::vector<int> states;
    for (int turn = 0; turn < 4; ++turn) {
        // The first wait carries the clock to about 4.1 seconds and the later ones to 8.1, 12.1
        // and 16.1, so each reading falls just after a turn.
        RunFor(turn == 0 ? 0.3 : 4);
        states.push_back(nose->LastStateIndex());
        const std::string played = nose->Object().Get<Animator>()->CurrentState().name;
        // The animator's state bears the name of the enum value, so renaming either one alone
        // breaks the match.
        EXPECT_EQ(played, EnumName(HandleNoseFAnim::NoseAnimState(states.back())));
    }
    for (std::size_t k = 1; k < states.size(); ++k) EXPECT_NE(states[k], states[k - 1]);
    EXPECT_EQ(std::ranges::count(TakeTraced("sound"), std::string("camera_piggy_snort")), 4);
}

TEST(HandleNoseFAnim, NeverTheSameTwiceAndEachOtherAsLikely) {
    // With no state before, the draw is shared among all three: 0.5 falls in the middle and gives
    // 1, 0.999 falls at the end and gives 2.
    EXPECT_EQ(HandleNoseFAnim::NextState(-1, 0.f), 0);
    EXPECT_EQ(HandleNoseFAnim::NextState(-1, 0.5f), 1);
    EXPECT_EQ(HandleNoseFAnim::NextState(-1, 0.999f), 2);
    for (int last = 0; last < 3; ++last) {
        // Two states are left, and the draw takes the next or the one after it, wrapping at 3:
        // after state 2, 0.2 gives 0 and 0.7 gives 1.
        EXPECT_EQ(HandleNoseFAnim::NextState(last, 0.2f), (last + 1) % 3);
        EXPECT_EQ(HandleNoseFAnim::NextState(last, 0.7f), (last + 2) % 3);
    }
}

TEST_F(FaceCamera, TheShutterTakesAPhotoWithoutTheControlsAndSaveKeepsIt) {
    Enter();
    Tap("Filter_bear");
    RunFor(0.5);
    Tap("ShutterButton");
    RunFor(0.5);
    EXPECT_THAT(TakeTraced("sound"), Contains("camera_shutter"));
    EXPECT_TRUE(Shows("Preview"));
    EXPECT_FALSE(Shows("FilterStrip"));
    const auto& photo = Find("CameraScreen").Get<CameraPhotoController>()->CapturedPhoto();
    ASSERT_TRUE(photo);
    // The screen less the strip at its foot.
    EXPECT_EQ(photo->Width(), Screen::Size().x);
    // The strip's share is rounded to whole pixels first: on a screen 1280 high it takes 212 and
    // leaves a photo of 1068.
    EXPECT_EQ(photo->Height(), Screen::Size().y - int(std::nearbyint(Screen::Size().y * 0.165625)));
    EXPECT_EQ(photos::PhotoCaptureCache::GetLastCaptured(), photo);

    Tap("SaveButton");
    RunFor(0.3);
    const std::filesystem::path saved = Find("CameraScreen").Get<CameraPhotoController>()->LastSaved();
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(saved.parent_path(), Storage::DataFolder());
    EXPECT_TRUE(std::filesystem::exists(folder.path / "Pictures" / "mibbo town" / saved.filename()));
    // Kept: save stays off until cancel.
    EXPECT_FALSE(Find("SaveButton").Get<Button>()->interactable);

    Tap("CancelButton");
    RunFor(0.3);
    EXPECT_FALSE(Shows("Preview"));
    EXPECT_TRUE(Shows("FilterStrip"));
    EXPECT_TRUE(Find("SaveButton").Get<Button>()->interactable);
}

TEST_F(FaceCamera, ARefusedCameraShowsTheNoticeUntilTheSettingsAllowIt) {
    Enter(false);
    EXPECT_TRUE(Shows("PermissionNotice"));
    EXPECT_FALSE(Find("ShutterButton").Get<Button>()->interactable);
    EXPECT_FALSE(CameraUIManager::Instance()->isPermissionGranted);
    EXPECT_EQ(Face(), nullptr);

    // The settings offer the camera again; allowed, the camera opens afresh without leaving the screen.
    Tap("SettingsButton");
    ASSERT_TRUE(RunUntil([] { return platform::Dialogs::Current(); }));
    // Only this first offer is accepted; the ones after it are refused, and the camera still has
    // to open.
    platform::Dialogs::Answer(true);
    RunFor(0.5);
    while (platform::Dialogs::Current()) platform::Dialogs::Answer(false);
    RunFor(1);
    EXPECT_FALSE(Shows("PermissionNotice"));
    EXPECT_TRUE(Find("ShutterButton").Get<Button>()->interactable);
    EXPECT_NE(Face(), nullptr);
}

TEST_F(FaceCamera, BackLeavesForTheHallwayWithNoSoundLeft) {
    Enter();
    Tap("Filter_bear");
    RunFor(0.5);
    Tap("BackButton");
    // The name alone is not enough: the wait also lasts until the app is idle, before the camera's
    // managers are expected to be gone.
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Hallway_Space_Scene" && app::IsIdle(); }));
    EXPECT_EQ(CameraSoundController::Instance(), nullptr);
    EXPECT_EQ(FaceEffectManager::Instance(), nullptr);
}

TEST_F(FaceCamera, WithTheLandmarkModelTheDrawnFaceIsFoundAndWearsTheFilter) {
    Enter(true, false);
    if (!FaceTracking::HasReadableModel()) GTEST_SKIP() << "the landmark model is not installed";
    ASSERT_TRUE(RunUntil([] { return Face() && Face()->HasLandmarks(); }, 10));
    Tap("Filter_bear");
    RunFor(0.5);
    ASSERT_NE(Effects().CurrentFaceEffect(), nullptr);
    // The drawn face fills the middle of the picture, about an arm's length away.
    const Vec3 at = Face()->Object().LocalPosition();
    EXPECT_NEAR(at.x, 0, 0.05f);
    // A wide band, from 0.20 to 0.70, as the depth is estimated from a flat picture.
    EXPECT_NEAR(at.z, 0.45f, 0.25f);
    EXPECT_EQ(Face()->vertices().size(), std::size_t(FaceMesh::kVertexCount));
}

TEST(EffectData, AnalyticsNameTheFilterByTheWordAfterTheFirstUnderscore) {
    // The word ends at the second underscore, so the ears are dropped; without any underscore the
    // name is empty.
    EXPECT_EQ(EffectData::FilterName("Filter_bear"), "bear");
    EXPECT_EQ(EffectData::FilterName("Filter_bear_ears"), "bear");
    EXPECT_EQ(EffectData::FilterName("Filter"), "");
}

TEST(CameraSoundController, EachKindOfFilterHasItsTune) {
    EXPECT_EQ(CameraSoundController::BGMName(EffectType::None), "camera_bgm1");
    EXPECT_EQ(CameraSoundController::BGMName(EffectType::Hair), "camera_bgm1");
    EXPECT_EQ(CameraSoundController::BGMName(EffectType::ACC), "camera_bgm2");
    EXPECT_EQ(CameraSoundController::BGMName(EffectType::Frame), "camera_bgm4");
}

}  // namespace
}  // namespace mibbo::ar::camera
