/*
 * Keeps the coin balance and, on each gain or loss, updates the coins label and plays the matching
 * clip.
 */
#include "devtools/shop/player_bank.h"

#include "devtools/shop/ui_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"

namespace mibbo::devtools {

void PlayerBank::Describe(Fields<PlayerBank>& fields) {
    fields("coins", &PlayerBank::coins);
    fields("gainCoinsClip", &PlayerBank::gainCoinsClip).Required();
    fields("loseCoinsClip", &PlayerBank::loseCoinsClip).Required();
    fields.Call("AddCoins", &PlayerBank::AddCoins);
    fields.Call("RemoveCoins", &PlayerBank::RemoveCoins);
}

MIBBO_REGISTER(PlayerBank);

void PlayerBank::OnStart() {
    // Both lookups may find nothing; Show checks each one, so the balance still works without a
    // label or a sound.
    uiController = Scenes::Find<UIController>();
    if (uiController) uiController->UpdateCoinsText(coins);
    audioSource = Object().Get<AudioSource>();
}

void PlayerBank::AddCoins(int value) {
    coins += value;
    Show(gainCoinsClip);
}

void PlayerBank::RemoveCoins(int value) {
    // A loss larger than the balance empties it: 900 less 1000 leaves 0, not -100.
    coins = std::max(coins - value, 0);
    Show(loseCoinsClip);
}

void PlayerBank::Show(const Asset<Sound>& clip) {
    if (uiController) uiController->UpdateCoinsText(coins);
    if (!audioSource) return;
    audioSource->SetClip(clip);
    audioSource->Play();
}

}  // namespace mibbo::devtools
