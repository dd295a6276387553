/*
 * Keeps one of three canvases showing by setting all three at each switch, so no switch depends on
 * which was up before. The first instance created becomes the shared one and opens on the main
 * canvas; a later one destroys its own object before it touches a canvas.
 */
#include "ar/hairtryon/settings_ui_manager.h"

#include "ar/hairtryon/tutorial_manager.h"
#include "engine/scene/scenes.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(SettingsUIManagaer);

void SettingsUIManagaer::Describe(Fields<SettingsUIManagaer>& fields) {
    fields("mainCanvas", &SettingsUIManagaer::mainCanvas);
    fields("TutorialCanvas", &SettingsUIManagaer::TutorialCanvas);
    fields("SettingsCanvas", &SettingsUIManagaer::SettingsCanvas);
    fields.Call("ShowMainCanvas", &SettingsUIManagaer::ShowMainCanvas);
    fields.Call("ShowSettingsCanvas", &SettingsUIManagaer::ShowSettingsCanvas);
    fields.Call("ShowTutorialCanvas", &SettingsUIManagaer::ShowTutorialCanvas);
    fields.Call("MoveScene", &SettingsUIManagaer::MoveScene);
}

void SettingsUIManagaer::OnCreate() {
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    // The search includes inactive objects because the tutorial may be switched off when this
    // runs.
    tutorialManager = Scenes::Find<TutorialManager>(Inactive::Include);
    ShowMainCanvas();
}

void SettingsUIManagaer::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the reference to the instance that
    // stays.
    if (instance == this) instance = nullptr;
}

void SettingsUIManagaer::ShowMainCanvas() {
    SetCanvasState(mainCanvas, true);
    SetCanvasState(TutorialCanvas, false);
    SetCanvasState(SettingsCanvas, false);
}

void SettingsUIManagaer::ShowSettingsCanvas() {
    SetCanvasState(mainCanvas, false);
    SetCanvasState(TutorialCanvas, false);
    SetCanvasState(SettingsCanvas, true);
}

void SettingsUIManagaer::ShowTutorialCanvas() {
    SetCanvasState(mainCanvas, false);
    SetCanvasState(TutorialCanvas, true);
    // Goes back to the first slide, so reopening the tutorial does not resume where it was left.
    if (tutorialManager) tutorialManager->ShowTutorial();
    SetCanvasState(SettingsCanvas, false);
}

void SettingsUIManagaer::SetCanvasState(const Ref<SceneObject>& canvas, bool active) {
    if (canvas) canvas->SetActive(active);
}

// Straight to the corner, as its own buttons go: no mask, no wait.
void SettingsUIManagaer::MoveScene() {
    Scenes::Load(kCornerScene);
}

}  // namespace mibbo::ar::hairtryon
