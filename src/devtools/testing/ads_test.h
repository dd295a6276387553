#pragma once

#include "engine/scene/component.h"

namespace mibbo {
class Button;
class Text;
}  // namespace mibbo

namespace mibbo::devtools {

/// A key that switches the ads test mode, in which the rooms' HUD shows how many ads are due.
class AdsTest final : public Component {
public:
    static constexpr char PrefKey[] = "AdsTestEnabled";

    static void Describe(Fields<AdsTest>& fields);
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    void UpdateButtonUI(bool enabled);

private:
    void OnStart() override;

    Ref<Button> adsTestButton;
    Ref<Text> buttonText;
};

}  // namespace mibbo::devtools
