#pragma once

// The try-on's two screens: the live one, where the hair follows the face, and the home one, over which
// every hair is hidden.

#include "engine/scene/component.h"

namespace mibbo::ar::hairtryon {

class HomeUIManager final : public Component {
public:
    static void Describe(Fields<HomeUIManager>& fields);
    static Ref<HomeUIManager> Instance() { return instance; }

    void ShowMainCanvas();
    void ShowHomeCanvas();
    void InitialiseUI() { ShowMainCanvas(); }
    static void SetCanvasState(const Ref<SceneObject>& canvas, bool active);

    Ref<SceneObject> mainCanvas;
    Ref<SceneObject> HomeCanvas;

private:
    void OnCreate() override;
    void OnDestroy() override;

    inline static Ref<HomeUIManager> instance;
};

}  // namespace mibbo::ar::hairtryon
