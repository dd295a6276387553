#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_rect.h"

namespace mibbo::rewards {

/// A panel that slides up from the bottom edge. It rests either shown, at Y 0, or hidden, its height lower.
/// It must be active when the overlay starts, to be put out of sight.
class OverlayUIBase : public UiComponent {
public:
    static constexpr float MoveDuration = 0.2f;

    static void Describe(Fields<OverlayUIBase>& fields);

    virtual void OnCloseButtonClick() { Object().SetActive(false); }
    /// In mid-slide, it turns back from where it is.
    virtual void ToggleMove();
    /// Without a slide.
    void HideAtOnce();
    bool IsMovingUp() const { return isMovingUp; }

protected:
    void OnStart() override;
    void OnDisable() override;

    Ref<Button> closeButton;

private:
    void MoveFromPosition(Vec2 start);

    Vec2 _originPos{0};
    Ref<UiRect> _targetRect;
    float _moveDistance = 100;
    bool isMovingUp = false;
    Tween _currentTween;
};

}  // namespace mibbo::rewards
