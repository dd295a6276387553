/*
 * Listens from its start for picks in the animal picker and, when the picked id equals its own,
 * sends "ChangeDrawAnimal" with it; a pick that carries no "animalId" is ignored.
 */
#include "games/colouring/pop_up_animal_ui.h"

#include "framework/messages/msg.h"

namespace mibbo::games::colouring {

using framework::Msg;

MIBBO_REGISTER(PopUpAnimalUI);

void PopUpAnimalUI::Describe(Fields<PopUpAnimalUI>& fields) {
    fields("animalId", &PopUpAnimalUI::animalId).Required();
}

void PopUpAnimalUI::OnStart() {
    Msg::Add("ClickPopUpAnimalUI", this, &PopUpAnimalUI::ClickPopUpAnimalUI);
}

void PopUpAnimalUI::ClickPopUpAnimalUI(framework::EventOptions options) {
    const auto picked = options.find("animalId");
    if (picked != options.end() && picked->second == animalId) Msg::Send("ChangeDrawAnimal", animalId);
}

}  // namespace mibbo::games::colouring
