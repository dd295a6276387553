#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mibbo {
class Button;
class Canvas;
class UiGroup;
}  // namespace mibbo

namespace mibbo::shell {

/// The top object of a pop-up of the rooms, which UIRootCanvas makes, shows and pools. It gets a Canvas and a
/// UiGroup if it has none. An open panel hides itself, without an ad, when a scene unloads.
///
/// A derived `Describe` starts with `fields.Inherit<UIPanel>()`, and overrides call the base.
class UIPanel : public Component {
public:
    using OnDone = std::function<void()>;

    static void Describe(Fields<UIPanel>& fields);

    virtual void OnSpawn();
    virtual void OnDespawn();
    virtual void Show(OnDone onComplete = {});
    /// Ends in the pool, after the home button's ad if the close button is one. Does nothing to a pooled
    /// panel; an override with effects of its own asks IsPooled first.
    virtual void Hide(OnDone onComplete = {});

    /// The video panels: they lock the HUD, and stay open under the next panel.
    virtual bool IsVideoPanel() const { return false; }
    /// The map: it is not left open in a room that has just loaded.
    virtual bool HidesOnRoomLoad() const { return false; }

    /// Shows or hides the close button's picture.
    void EnableCloseButton(bool on);
    Ref<Canvas> GetCanvas() const { return canvas; }
    int SortOrder() const;
    bool IsActive() const { return Object().IsActiveSelf(); }
    bool IsPooled() const { return pooled; }

protected:
    void OnCreate() override;
    virtual void OnShowStart() {}
    virtual void OnShowComplete() {}
    virtual void OnHideStart() {}
    virtual void OnHideComplete() {}

    int baseSortOrder = 300;
    Ref<Button> m_btnClose;
    Ref<Canvas> canvas;
    Ref<UiGroup> canvasGroup;

private:
    friend class UIRootCanvas;

    void OnSceneUnloaded();
    bool HasHomeButton() const;
    void FinishHide(const OnDone& onComplete);

    std::string contentKey;
    bool pooled = false;
    bool sceneUnloaded = false;
};

}  // namespace mibbo::shell
