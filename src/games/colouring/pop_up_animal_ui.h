#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/widgets/custom_btn_event.h"

namespace mibbo::games::colouring {

/// One animal of the picker. Every entry hears each pick, and only the one that was picked answers.
class PopUpAnimalUI final : public Component {
public:
    static void Describe(Fields<PopUpAnimalUI>& fields);

    void ClickPopUpAnimalUI(framework::EventOptions options);

    std::string animalId;

private:
    void OnStart() override;
};

}  // namespace mibbo::games::colouring
