/*
 * Shows the shop's reputation by passing a value from the caller to a slider.
 */
#include "engine/ui/controls/slider.h"

namespace mibbo::devtools {

/// The shop's good name, shown on a slider.
class ReputationSystem final : public Component {
public:
    static void Describe(Fields<ReputationSystem>& fields) {
        fields("reputation", &ReputationSystem::reputation);
        fields("slider", &ReputationSystem::slider).Required();
        fields.Call("UpdateSlider", &ReputationSystem::UpdateSlider);
    }

    // The value goes to the slider as given, with no scaling or limit applied here.
    void UpdateSlider(float value) { slider->SetValue(value); }

private:
    float reputation = 50;
    Ref<Slider> slider;
};

MIBBO_REGISTER(ReputationSystem);

}  // namespace mibbo::devtools
