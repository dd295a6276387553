/*
 * Keeps the test mode as a stored integer that both components read through IsTestEnabled. One
 * flips and saves it and refreshes its label, the other applies it to an object's visibility.
 */
#include "characters/family/npc_test_switch.h"

#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace mibbo::characters {
namespace {

bool IsTestEnabled() {
    // A missing value reads as 1, so the mode starts on; a stored value other than 1 counts as
    // off.
    return StoredSettings::GetInt(NPCTesst::PrefKey, 1) == 1;
}

}  // namespace

MIBBO_REGISTER(NPCTesst);
MIBBO_REGISTER(EmotionDebugger);

void NPCTesst::Describe(Fields<NPCTesst>& fields) {
    fields("npcToggleButton", &NPCTesst::npcToggleButton).Required();
    fields("buttonText", &NPCTesst::buttonText).Required();
}

void NPCTesst::OnStart() {
    ShowLabel();
    npcToggleButton->onClick.Connect(this, &NPCTesst::Toggle);
}

void NPCTesst::Toggle() {
    StoredSettings::SetInt(PrefKey, IsTestEnabled() ? 0 : 1);
    StoredSettings::Save();
    ShowLabel();
}

void NPCTesst::ShowLabel() const {
    buttonText->text =
        IsTestEnabled() ? "Disable NPC Test Mode in Bathroom" : "Enable NPC Test Mode in Bathroom";
}

void EmotionDebugger::Describe(Fields<EmotionDebugger>& fields) {
    fields("npcTestButton", &EmotionDebugger::npcTestButton).Required();
}

void EmotionDebugger::OnStart() {
    // Read only here, so a later toggle shows at the next start.
    npcTestButton->SetActive(IsTestEnabled());
}

}  // namespace mibbo::characters
