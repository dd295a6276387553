#include "framework/touch/touch_reciever.h"

namespace mibbo::framework {

void TouchReceiverBase::Describe(Fields<TouchReceiverBase>& fields) {
    fields("isActive", &TouchReceiverBase::isActive);
    fields("onTouchBegin", &TouchReceiverBase::onTouchBegin);
    fields("onTouchDrag", &TouchReceiverBase::onTouchDrag);
    fields("onTouchEnd", &TouchReceiverBase::onTouchEnd);
}

void TouchReceiverBase::ClearAllEvents() {
    onTouchBegin.DisconnectAll();
    onTouchDrag.DisconnectAll();
    onTouchEnd.DisconnectAll();
}

void TouchReceiverBase::Begin(const Touch& touch) {
    if (!isActive) return;
    isTouchBegan = true;
    onTouchBegin.Emit(touch);
}

void TouchReceiverBase::Drag(const Touch& touch) const {
    if (isActive && isTouchBegan) onTouchDrag.Emit(touch);
}

void TouchReceiverBase::End(const Touch& touch) {
    if (!isActive || !isTouchBegan) return;
    isTouchBegan = false;
    onTouchEnd.Emit(touch);
}

MIBBO_REGISTER(TouchReciever3D);
MIBBO_REGISTER(Dev::TouchReciever);
MIBBO_REGISTER_AS(InteractiveCore::TouchReciever, "InteractiveTouchReciever");

}  // namespace mibbo::framework
