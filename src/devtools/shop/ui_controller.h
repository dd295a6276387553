#pragma once

// The screens of an early shop game: a day with a setting-up phase and an open phase, a coin balance, menus
// for buying ingredients and making potions, a pause menu, and the end of the game. Nothing in the app
// drives it yet; its own scene shows its pieces.

#include <string>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace mibbo {
class AudioSource;
class Text;
}  // namespace mibbo

namespace mibbo::characters {
class CharacterMovement;
}

namespace mibbo::devtools {

class CameraRig;

class UIController final : public Component {
public:
    static void Describe(Fields<UIController>& fields);

    static std::string FormatTimer(float seconds);
    static std::string FormatCoins(int coins);

    void TogglePauseMenu(bool on);
    void PlayOpenCloseMenuSound(bool open);
    void ToggleIngredientShopMenu(bool show, bool closingAll);
    void PlayVoiceSound(int n);
    void SetPlayerControl(bool menuOpen);
    void TogglePotionMakingMenu(bool show);
    void TogglePlayerMouseControl(bool on);
    void DisplayTimer(float seconds);
    void DisplayCurrentPhase(int phase);
    void DisplayRemainingDaysText(int days);
    void DisplayCurrentDayText(int day);
    void ToggleTimePhaseDayTexts(bool show);
    void TogglePhaseTwoTempText(bool show);
    void UpdateCoinsText(int coins);
    void DisplayWinText();
    void DisplayLoseMenu();

private:
    void OnUpdate() override;
    void OnDisable() override;
    void PlayOn(AudioSource& source, const Asset<Sound>& clip);

    Ref<SceneObject> potionInventoryMenu;
    Ref<SceneObject> itemSaleMenu;
    Ref<SceneObject> potionMakingMenu;
    Ref<SceneObject> ingredientShopMenu;
    Ref<SceneObject> improviseMenu;
    Ref<SceneObject> recipeMenu;
    Ref<SceneObject> pauseMenu;
    Ref<SceneObject> loseMenu;
    Ref<SceneObject> winText;
    Ref<Text> priceInputText;
    Ref<Text> timerText;
    Ref<Text> phaseText;
    Ref<Text> remainingDaysText;
    Ref<Text> currentDayText;
    Ref<Text> phase2TempText;
    Ref<Text> coinsText;
    Ref<characters::CharacterMovement> characterMovement;
    Ref<CameraRig> freeLook;
    Ref<AudioSource> fxAudioSource;
    Ref<AudioSource> tableAudioSource;
    Ref<AudioSource> customerAudioSource;
    Asset<Sound> openMenuSound;
    Asset<Sound> closeMenuSound;
    Asset<Sound> voice1;
    Asset<Sound> voice2;
    Asset<Sound> voice3;
};

}  // namespace mibbo::devtools
