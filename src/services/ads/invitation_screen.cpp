/*
 * Speaks its line when it appears and again at each click, which also animates the picture.
 * Closing raises a signal and then destroys the object.
 */
#include "services/ads/invitation_screen.h"

#include "engine/animation/animator.h"
#include "engine/ui/pointers.h"
#include "framework/sound/orv_sound_manager.h"
#include "services/account/click_sound.h"

namespace mibbo::services {

void InvitationScreen::Describe(Fields<InvitationScreen>& fields) {
    fields("line", &InvitationScreen::line).Required();
    fields("picture", &InvitationScreen::picture).Required();
    fields.Call("Click", &InvitationScreen::Click);
    fields.Call("Close", &InvitationScreen::Close);
}
MIBBO_REGISTER(InvitationScreen);

void InvitationScreen::OnCreate() {
    Object().KeepAcrossScenes();
    // A game on its way out may have switched touches off, and only a touch closes this.
    Pointers::SetEnabled(true);
    Speak();
}

void InvitationScreen::Speak() {
    // Stopped first, so that quick clicks restart the line instead of layering it over itself.
    speech.Stop();
    if (const auto sounds = framework::OrvSoundManager::Instance())
        speech = sounds->PlaySound(line.InContentLanguage());
}

void InvitationScreen::Click() {
    picture->SetTrigger("Touched");
    Speak();
    onClicked.Emit();
}

void InvitationScreen::Close() {
    PlayClickSound();
    // Emitted before the object is destroyed, so listeners are told while the screen still exists.
    onClosed.Emit();
    Object().Destroy();
}

}  // namespace mibbo::services
