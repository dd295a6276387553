/*
 * Slides a panel between shown and hidden with one tween, whose end switches the object off after
 * a downward slide. OnStart must have measured the height before ToggleMove can reach the right
 * places.
 */
#include "rewards/overlay/overlay_ui_base.h"

#include <algorithm>

#include "engine/animation/tweens.h"

namespace mibbo::rewards {

void OverlayUIBase::Describe(Fields<OverlayUIBase>& fields) {
    fields("closeButton", &OverlayUIBase::closeButton);
}

MIBBO_REGISTER(OverlayUIBase);

void OverlayUIBase::OnStart() {
    _targetRect = GetRect();
    _moveDistance = _targetRect->Size().y;
    _originPos = {0, -_moveDistance};
    _targetRect->SetAnchoredPosition(_originPos);
}

void OverlayUIBase::OnDisable() {
    _currentTween.Kill();
    // The panel can be disabled before OnStart has run, when there is no rect yet.
    if (_targetRect) _targetRect->SetAnchoredPosition(_originPos);
}

void OverlayUIBase::ToggleMove() {
    _currentTween.Kill();
    Object().SetActive(true);
    isMovingUp = !isMovingUp;
    MoveFromPosition(GetRect().AnchoredPosition());
}

void OverlayUIBase::HideAtOnce() {
    // With this cleared, the next ToggleMove goes up.
    isMovingUp = false;
    Object().SetActive(false);
}

void OverlayUIBase::MoveFromPosition(Vec2 start) {
    // At height 800, a slide down begun at -300 aims at -1100 and is held at -800; one up aims at
    // 500 and is held at 0.
    const float goal =
        std::clamp(start.y + (isMovingUp ? _moveDistance : -_moveDistance), -_moveDistance, 0.f);
    _currentTween = Tweens::FromTo(this, start, Vec2{start.x, goal}, MoveDuration,
                                   [this](Vec2 at) { GetRect().SetAnchoredPosition(at); });
    _currentTween.SetEase(Ease::OutCubic).OnComplete([this] {
        if (!isMovingUp) Object().SetActive(false);
    });
}

}  // namespace mibbo::rewards
