/*
 * Turns a touch on a prop into a way out of the room, by a starter or by a game key. A prop with
 * neither the flag nor a key ignores touches before the base class can close the touch lock.
 */
#include "rooms/interactions/interaction_game.h"

#include "rooms/acting/bubble_hold.h"
#include "rooms/portals/leave_room.h"

namespace mibbo::rooms {

void InteractionGame::Describe(Fields<InteractionGame>& fields) {
    fields.Inherit<InteractionObject>();
    fields("m_IsOrganizingGame", &InteractionGame::m_IsOrganizingGame);
    fields("m_IsOrganizingStarter", &InteractionGame::m_IsOrganizingStarter);
    fields("m_GameKey", &InteractionGame::m_GameKey);
}
MIBBO_REGISTER(InteractionGame);

void InteractionGame::OnTouch(Vec3 point) {
    if (!CheckTouchable() || (!m_IsOrganizingGame && m_GameKey.empty())) return;
    InteractionObject::OnTouch(point);
    HoldSpeechBubble();
    ITouchableExtensions::PlayItemButtonSound();
    if (!m_IsOrganizingGame) {
        LeaveForGame(m_GameKey);
    } else if (m_IsOrganizingStarter) {
        m_IsOrganizingStarter->StartGame();
    }
    // If no departure is under way by now, for instance because no starter is set, the touch ban
    // and the bubble's hold must be undone here.
    if (!IsLeaving()) EndInteraction();
}

}  // namespace mibbo::rooms
