/*
 * Exposes the sender's five events as named fields, and drops the listeners that code has
 * connected to them. A new event needs a line in both Describe and ResetEvents, or its listeners
 * would survive a reset.
 */
#include "framework/interactive/physics_2d_event_sender.h"

namespace mibbo::framework {

void Physics2DEventSender::Describe(Fields<Physics2DEventSender>& fields) {
    fields("onCollisionEnter2D", &Physics2DEventSender::onCollisionEnter2D);
    fields("onCollisionExit2D", &Physics2DEventSender::onCollisionExit2D);
    fields("onTriggerEnter2D", &Physics2DEventSender::onTriggerEnter2D);
    fields("onTriggerExit2D", &Physics2DEventSender::onTriggerExit2D);
    fields("onTriggerStay2D", &Physics2DEventSender::onTriggerStay2D);
}

void Physics2DEventSender::ResetEvents() {
    onCollisionEnter2D.DisconnectAll();
    onCollisionExit2D.DisconnectAll();
    onTriggerEnter2D.DisconnectAll();
    onTriggerExit2D.DisconnectAll();
    onTriggerStay2D.DisconnectAll();
}

MIBBO_REGISTER(Physics2DEventSender);

}  // namespace mibbo::framework
