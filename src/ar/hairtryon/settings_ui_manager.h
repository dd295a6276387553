#pragma once

// Switches the try-on between its live screen, its settings and its tutorial, and leads back to the corner.

#include "engine/scene/component.h"

namespace mibbo::ar::hairtryon {

class TutorialManager;

class SettingsUIManagaer final : public Component {
public:
    static void Describe(Fields<SettingsUIManagaer>& fields);
    static Ref<SettingsUIManagaer> Instance() { return instance; }

    static constexpr char kCornerScene[] = "Menu";

    void ShowMainCanvas();
    void ShowSettingsCanvas();
    void ShowTutorialCanvas();
    void InitialiseUI() { ShowMainCanvas(); }
    static void SetCanvasState(const Ref<SceneObject>& canvas, bool active);
    void MoveScene();

    Ref<SceneObject> mainCanvas;
    Ref<SceneObject> TutorialCanvas;
    Ref<SceneObject> SettingsCanvas;
    Ref<TutorialManager> tutorialManager;

private:
    void OnCreate() override;
    void OnDestroy() override;

    inline static Ref<SettingsUIManagaer> instance;
};

}  // namespace mibbo::ar::hairtryon
