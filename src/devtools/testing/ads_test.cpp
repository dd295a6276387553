/*
 * Keeps the ads test mode in the stored settings and turns a button into its switch, whose label
 * names what the next press will do.
 */
#include "devtools/testing/ads_test.h"

#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace mibbo::devtools {

void AdsTest::Describe(Fields<AdsTest>& fields) {
    fields("adsTestButton", &AdsTest::adsTestButton).Required();
    fields("buttonText", &AdsTest::buttonText).Required();
}

MIBBO_REGISTER(AdsTest);

bool AdsTest::IsEnabled() {
    return StoredSettings::GetInt(PrefKey) == 1;
}

void AdsTest::SetEnabled(bool enabled) {
    StoredSettings::SetInt(PrefKey, enabled ? 1 : 0);
    StoredSettings::Save();
}

void AdsTest::UpdateButtonUI(bool enabled) {
    buttonText->text = enabled ? "Disable Ads Test Mode" : "Enable Ads Test Mode";
}

void AdsTest::OnStart() {
    UpdateButtonUI(IsEnabled());
    adsTestButton->onClick.Connect(this, [this] {
        // The stored setting is read anew at each press, so a change made elsewhere through
        // SetEnabled is still flipped rightly.
        const bool enabled = !IsEnabled();
        SetEnabled(enabled);
        UpdateButtonUI(enabled);
    });
}

}  // namespace mibbo::devtools
