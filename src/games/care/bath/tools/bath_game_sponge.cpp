/*
 * Follows the finger from the first touch on, and asks for the rubbing sound again at every stay
 * callback from a collider with "Trigger" in its name.
 */
#include "games/care/bath/tools/bath_game_sponge.h"

#include "games/care/bath/bath_game_names.h"
#include "shell/games/tools/name_contains.h"

namespace mibbo::games::bath {

MIBBO_REGISTER(BathGameSponge);

void BathGameSponge::TouchBeginCustom() {
    Game().StartBathing();
    Game().PlaySound(BathGameNames::RIDE);
    MoveToFinger();
}

void BathGameSponge::DragCustom(const Touch&) {
    MoveToFinger();
}

void BathGameSponge::OnTriggerStay(Collider& other) {
    if (shell::NameContains(other, "Trigger")) Game().StayRepeatSound(BathGameNames::SPONGE);
}

}  // namespace mibbo::games::bath
