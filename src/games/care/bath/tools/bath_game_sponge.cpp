#include "games/care/bath/tools/bath_game_sponge.h"

#include "games/care/bath/bath_game_names.h"
#include "games/care/bath/name_contains.h"

namespace mibbo::games::bath {

MIBBO_REGISTER(BathGameSponge);

void BathGameSponge::TouchBeginCustom() {
    Game().StartBathing();
    Game().PlaySound(BathGameNames::RIDE);
    MoveToFinger(kTubPlane);
}

void BathGameSponge::DragCustom(const Touch&) {
    MoveToFinger(kTubPlane);
}

void BathGameSponge::OnTriggerStay(Collider& other) {
    if (NameContains(other, "Trigger")) Game().StayRepeatSound(BathGameNames::SPONGE);
}

}  // namespace mibbo::games::bath
