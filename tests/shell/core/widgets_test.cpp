/*
 * Builds small objects from JSON, each with one shell widget and the engine components it acts on,
 * and checks what the widget does to them. A test either calls the widget's method directly or
 * lets frames and touches drive it. The results are read from the neighbouring component or from
 * the object itself, not from the widget.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "shell/widgets/anim_preset.h"
#include "shell/widgets/collider_resizer.h"
#include "shell/widgets/self_scale_and_delay.h"
#include "support/app_test.h"

namespace mibbo::shell {
namespace {

using ShellWidgetsTest = AppTest;

TEST_F(ShellWidgetsTest, AnAnimPresetGoesBackOneSwap) {
    const SceneObject& prop = Place(R"({"name": "prop", "components": [
        {"type": "Animator", "fields": {"controller": "kit/spinner"}},
        {"type": "AnimPreset", "fields": {"m_AnimatorControllers": ["praise_star", "praise_rays"]}}]})");
    const auto preset = prop.Get<AnimPreset>();
    const auto playing = [&] { return prop.Get<Animator>()->Controller()->Name(); };
    // Before the first swap there is nothing to go back to, so the object's own controller stays.
    preset->ResetAnimatorController();
    EXPECT_EQ(playing(), "spinner");
    preset->SetAnimatorController(0);
    preset->SetAnimatorController(1);
    // Two swaps came before this, and the reset undoes the last alone: it gives praise_star, not
    // the original spinner.
    preset->ResetAnimatorController();
    EXPECT_EQ(playing(), "praise_star");
}

TEST_F(ShellWidgetsTest, AResizedBoxGetsItsOwnShapeBack) {
    SceneObject& prop = Place(R"({"name": "prop", "components": [
        {"type": "ColliderResizer", "fields": {"m_targetSize": 5}},
        {"type": "BoxCollider", "fields": {"size": 2}}]})");
    prop.Get<ColliderResizer>()->Apply();
    EXPECT_EQ(prop.Get<BoxCollider>()->size, Vec3(5));
    // Switching the object off and on must not make the widget measure the box again, or ResetSize
    // would bring back 5 instead of 2.
    prop.SetActive(false);
    prop.SetActive(true);
    prop.Get<ColliderResizer>()->ResetSize();
    EXPECT_EQ(prop.Get<BoxCollider>()->size, Vec3(2));
}

TEST_F(ShellWidgetsTest, APulsePeaksTwiceAndEndsAtTheRestingScale) {
    SceneObject& button = Place(R"({"name": "button", "components": [
        {"type": "SelfScaleAndDelay", "fields": {"addValue": 2}}]})");
    RunFor(0.1);
    button.Get<SelfScaleAndDelay>()->PlayAddButton(button);
    // Samples fall at 0.5, 1, 1.5, 2 and 2.5 s: the peaks are at 0.5 and 1.5, and the last sample
    // shows that no third pulse follows. From a resting scale of 1, an addValue of 2 peaks at 2,
    // not 3.
    for (const float scale : {2.f, 1.f, 2.f, 1.f, 1.f}) {
        RunFor(0.5);
        EXPECT_NEAR(button.LocalScale().x, scale, 0.05f);
    }
}

TEST_F(ShellWidgetsTest, ACanvasFindsTheMainCamera) {
    const SceneObject& canvas =
        Place(R"({"name": "canvas", "components": [{"type": "Canvas"}, {"type": "FindMainCamera"}]})");
    // The camera joins the scene after the canvas, so the search has to succeed for a camera that
    // came later.
    const SceneObject& eye =
        Place(R"({"name": "eye", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
    RunFor(0.1);
    EXPECT_EQ(canvas.Get<Canvas>()->camera, eye.Get<Camera>());
}

TEST_F(ShellWidgetsTest, ATouchBurstsUnderTheFinger) {
    const SceneObject& canvas = Place(R"({"name": "canvas", "components": [
        {"type": "Canvas"}, {"type": "UITouchFXPlayer", "fields": {"m_TouchFx": "fx"}}], "children": [
        {"name": "fx", "active": false, "components": [{"type": "ParticleSystem", "fields": {"effect": "effects/sparkle"}}]}]})");
    hand.Tap({200, 500});
    EXPECT_LT(glm::distance(Vec2(canvas.Child(0).Position()), Vec2(200, 500)), 0.01f);
    // The effect starts inactive, so live particles show that the touch both woke and played it.
    EXPECT_GT(canvas.Child(0).Get<ParticleSystem>()->ParticleCount(), 0);
}

}  // namespace
}  // namespace mibbo::shell
