/*
 * Turns a press on an object tagged as the stew pot or the frying pan into a single SelectPot
 * message. Each frame the update casts a ray under the pointer until a choice is stored. The
 * stored choice then blocks further presses, and it is the value the routine sends after its short
 * wait.
 */
#include "games/cooking/select_pot_ctrl.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "framework/messages/msg.h"
#include "games/cooking/collider_data.h"
#include "games/cooking/cooking_game_framework.h"

namespace mibbo::games::cooking {

MIBBO_REGISTER(SelectPotCtrl);

void SelectPotCtrl::Describe(Fields<SelectPotCtrl>& fields) {
    fields("move_in_table_pos", &SelectPotCtrl::move_in_table_pos).Required();
    fields("objectMove", &SelectPotCtrl::objectMove).Required();
    fields("targetCamera", &SelectPotCtrl::targetCamera);
    fields("moveInSeconds", &SelectPotCtrl::moveInSeconds);
    fields("chosenSeconds", &SelectPotCtrl::chosenSeconds);
}

void SelectPotCtrl::OnStart() {
    currentPotType = PotType::None;
    if (!targetCamera) targetCamera = Camera::Main();
}

void SelectPotCtrl::MoveIn() {
    objectMove->Move(move_in_table_pos, moveInSeconds);
}

void SelectPotCtrl::OnUpdate() {
    if (Input::TouchCount() > 1 || !Input::PointerPressed() || currentPotType != PotType::None) return;
    if (!targetCamera) targetCamera = Camera::Main();
    if (!targetCamera) return;
    const std::optional<RayHit> hit = Physics::Raycast(targetCamera->ScreenToRay(Input::PointerPosition()));
    if (!hit) return;
    const Ref<ColliderData> tag = hit->Object().Get<ColliderData>();
    if (!tag) return;
    // Tagged objects with some other id give None, so the press is dropped and the next frame may
    // try again.
    const PotType chosen = tag->colliderId == StewPotId     ? PotType::CookingPot
                           : tag->colliderId == FryingPanId ? PotType::FryingPan
                                                            : PotType::None;
    if (chosen == PotType::None) return;
    currentPotType = chosen;
    selectPotRoutine = StartRoutine(WaitAudio());
}

Routine SelectPotCtrl::WaitAudio() {
    const Ref<CookingGameFramework> game = CookingGameFramework::Instance();
    if (game) {
        game->CheckGuide(CookingStep::SelectPot);
        game->PlaySound(CookingGameSoundNames::Cooking_Select);
    }
    co_await Seconds{chosenSeconds};
    framework::Msg::Send(CookingMsg::SelectPot, currentPotType);
    // Hiding comes last: if it disables this component, OnDisable stops this very routine, so the
    // message has to be sent before it.
    Object().SetActive(false);
}

}  // namespace mibbo::games::cooking
