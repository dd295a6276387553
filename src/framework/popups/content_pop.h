#pragma once

#include "engine/ui/canvas.h"
#include "framework/popups/panel_pop.h"

namespace mibbo::framework {

/// A pop-up with a scrolling body, whose frame unrolls below its `head`. The interface takes no touches while
/// it opens or closes, and the game behind it all but stops while it is open.
class ContentPop final : public PanelPop {
public:
    static void Describe(Fields<ContentPop>& fields);

    void Reset() override;
    void Show() override;
    Routine Hide() override;
    void ShowCloseBtn() const { closeBtn->Object().SetActive(true); }
    /// Above the buttons.
    void InsertContent(SceneObject& newContent) const;

    bool showOnEnable = false;
    bool pauseTimeScale = true;
    /// While it opens.
    bool isShowing = false;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Center() const;
    Routine LateResizeScrollRect();
    void BlockTouches(bool block);
    void PauseGame(bool pause);

    Ref<CustomBtn> closeBtn;
    Ref<UiRect> scrollRt;
    Ref<UiGroup> canvasGroup;
    Ref<UiRect> head;
    std::optional<Vec2> fullScrollSize;
    bool blocking = false;
    bool pausing = false;
};

}  // namespace mibbo::framework
