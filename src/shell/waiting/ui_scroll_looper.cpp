/*
 * Shifts a rectangle by its speed in each update and wraps its position.
 */
#include "shell/waiting/ui_scroll_looper.h"

namespace mibbo::shell {

void UIScrollLooper::Describe(Fields<UIScrollLooper>& fields) {
    fields("playArea", &UIScrollLooper::playArea);
    fields("target", &UIScrollLooper::target);
    fields("speed", &UIScrollLooper::speed);
    fields("extraRightOffset", &UIScrollLooper::extraRightOffset);
}
MIBBO_REGISTER(UIScrollLooper);

void UIScrollLooper::OnUpdate() {
    if (!playArea) return;
    UiRect& rect = target ? *target : GetRect();
    // The distance between two centres at which the shapes no longer overlap: an area 1000 wide
    // and a piece 200 wide give 600.
    const float outOfSight = (playArea->Size().x + rect.Size().x) / 2;
    Vec2 position = rect.AnchoredPosition();
    position.x -= speed * Time::Delta();
    if (position.x < -outOfSight) position.x = outOfSight + extraRightOffset;
    rect.SetAnchoredPosition(position);
}

}  // namespace mibbo::shell
