#pragma once

// The try-on's three photo screens, one at a time: the live try-on, the photo preview and the favourites.

#include "engine/scene/component.h"

namespace mibbo::ar::photos {

class PhotoUIManager final : public Component {
public:
    static void Describe(Fields<PhotoUIManager>& fields);
    static Ref<PhotoUIManager> Instance() { return instance; }

    void ShowMainCanvas() { Show(true, false, false); }
    void ShowPreviewCanvas() { Show(false, true, false); }
    void ShowGalleryCanvas() { Show(false, false, true); }
    void HideAllCanvases() { Show(false, false, false); }
    void InitialiseUI() { ShowMainCanvas(); }
    static void SetCanvasState(const Ref<SceneObject>& canvas, bool active);

    Ref<SceneObject> mainCanvas;
    Ref<SceneObject> previewCanvas;
    Ref<SceneObject> favouritesCanvas;

private:
    void OnCreate() override;

    void Show(bool main, bool preview, bool favourites);

    inline static Ref<PhotoUIManager> instance;
};

}  // namespace mibbo::ar::photos
