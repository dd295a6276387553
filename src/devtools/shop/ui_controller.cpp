/*
 * Shows and hides the shop's menus, fills its labels and plays its sounds. Opening a menu that
 * needs the pointer also goes through SetPlayerControl, which stops the character and the camera
 * together and later restores the camera speeds from characterMovement. Pausing is separate and
 * works through the time scale. Menu sounds and voices share fxAudioSource, so the later of two
 * calls decides which clip it holds.
 */
#include "devtools/shop/ui_controller.h"

#include <fmt/format.h>

#include <cmath>

#include "characters/prototype/character_movement.h"
#include "devtools/shop/camera_rig.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace mibbo::devtools {

void UIController::Describe(Fields<UIController>& fields) {
    using Self = UIController;
    // The first entry spells out std::pair, which fixes the element type for the braced entries
    // after it. All the members in one list must therefore have the same type; the labels and
    // clips below have lists of their own.
    for (const auto& [name, menu] : {std::pair{"potionInventoryMenu", &Self::potionInventoryMenu},
                                     {"itemSaleMenu", &Self::itemSaleMenu},
                                     {"potionMakingMenu", &Self::potionMakingMenu},
                                     {"ingredientShopMenu", &Self::ingredientShopMenu},
                                     {"improviseMenu", &Self::improviseMenu},
                                     {"recipeMenu", &Self::recipeMenu},
                                     {"pauseMenu", &Self::pauseMenu},
                                     {"loseMenu", &Self::loseMenu},
                                     {"winText", &Self::winText}})
        fields(name, menu).Required();
    for (const auto& [name, label] : {std::pair{"priceInputText", &Self::priceInputText},
                                      {"timerText", &Self::timerText},
                                      {"phaseText", &Self::phaseText},
                                      {"remainingDaysText", &Self::remainingDaysText},
                                      {"currentDayText", &Self::currentDayText},
                                      {"phase2TempText", &Self::phase2TempText},
                                      {"coinsText", &Self::coinsText}})
        fields(name, label).Required();
    fields("characterMovement", &Self::characterMovement).Required();
    fields("freeLook", &Self::freeLook).Required();
    fields("fxAudioSource", &Self::fxAudioSource).Required();
    fields("tableAudioSource", &Self::tableAudioSource);
    fields("customerAudioSource", &Self::customerAudioSource);
    for (const auto& [name, clip] : {std::pair{"openMenuSound", &Self::openMenuSound},
                                     {"closeMenuSound", &Self::closeMenuSound},
                                     {"voice1", &Self::voice1},
                                     {"voice2", &Self::voice2},
                                     {"voice3", &Self::voice3}})
        fields(name, clip).Required();
    fields.Call("TogglePauseMenu", &Self::TogglePauseMenu);
    fields.Call("TogglePotionMakingMenu", &Self::TogglePotionMakingMenu);
    fields.Call("TogglePlayerMouseControl", &Self::TogglePlayerMouseControl);
    fields.Call("DisplayWinText", &Self::DisplayWinText);
    fields.Call("DisplayLoseMenu", &Self::DisplayLoseMenu);
}

MIBBO_REGISTER(UIController);

// Both parts are floored because the format would otherwise round: 119.7 seconds gives "01:59",
// where rounding would give "02:60".
std::string UIController::FormatTimer(float seconds) {
    return fmt::format("{:02.0f}:{:02.0f}", std::floor(seconds / 60), std::floor(std::fmod(seconds, 60.f)));
}

std::string UIController::FormatCoins(int coins) {
    std::string digits = std::to_string(std::abs(coins));
    // Commas go in from the right, so the positions still to come do not shift: "1234567" becomes
    // "1234,567" and then "1,234,567". Stopping at 0 keeps "900" from gaining a leading comma.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    // The sign is added after the grouping, so it is not counted as a digit: -1500 gives
    // "$-1,500.00".
    return fmt::format("${}{}.00", coins < 0 ? "-" : "", digits);
}

void UIController::OnUpdate() {
    // The menu's own active flag serves as the paused state, so there is no second flag to keep in
    // step.
    if (Input::KeyPressed("escape")) TogglePauseMenu(!pauseMenu->IsActiveSelf());
}

// Leaving the scene paused would freeze whatever runs on scaled time in the next one.
void UIController::OnDisable() {
    if (pauseMenu->IsActiveSelf()) TogglePauseMenu(false);
}

void UIController::TogglePauseMenu(bool on) {
    // At scale 0 whatever runs on scaled time stands still, and closing the menu sets the scale to
    // 1, whatever it was before.
    Time::SetScale(on ? 0 : 1);
    pauseMenu->SetActive(on);
}

void UIController::PlayOn(AudioSource& source, const Asset<Sound>& clip) {
    source.SetClip(clip);
    // Cleared on every call, so a clip plays once even if the source was set to loop.
    source.loop = false;
    source.Play();
}

void UIController::PlayOpenCloseMenuSound(bool open) {
    PlayOn(*fxAudioSource, open ? openMenuSound : closeMenuSound);
}

void UIController::ToggleIngredientShopMenu(bool show, bool closingAll) {
    ingredientShopMenu->SetActive(show);
    // Opening plays voice1, and closing this menu alone plays voice3. Closing it as part of
    // closing all menus plays no voice.
    if (show || !closingAll) PlayVoiceSound(show ? 0 : 2);
    SetPlayerControl(show);
}

// Takes an index from 0, so 0 is voice1 and 2 is voice3; a number outside 0 to 2 plays nothing.
void UIController::PlayVoiceSound(int n) {
    const Asset<Sound>* voices[] = {&voice1, &voice2, &voice3};
    if (n >= 0 && n < 3) PlayOn(*fxAudioSource, *voices[n]);
}

// The argument says whether a menu is open, so true takes control away and false gives it back.
void UIController::SetPlayerControl(bool menuOpen) {
    characterMovement->playerCanControlCharacter = !menuOpen;
    // Restored from characterMovement rather than from the values before the menu opened, so a
    // sensitivity changed in the meantime takes effect on closing.
    freeLook->verticalSpeed = menuOpen ? 0 : characterMovement->maxSens_y;
    freeLook->horizontalSpeed = menuOpen ? 0 : characterMovement->maxSens_x;
}

void UIController::TogglePotionMakingMenu(bool show) {
    potionMakingMenu->SetActive(show);
    SetPlayerControl(show);
}

// Affects only the camera; the character can still be moved.
void UIController::TogglePlayerMouseControl(bool on) {
    if (!on) {
        freeLook->horizontalSpeed = freeLook->verticalSpeed = 0;
    } else if (!itemSaleMenu->IsActiveSelf() && !potionMakingMenu->IsActiveSelf()) {
        freeLook->horizontalSpeed = characterMovement->maxSens_x;
        freeLook->verticalSpeed = characterMovement->maxSens_y;
    }
}

void UIController::DisplayTimer(float seconds) {
    timerText->text = FormatTimer(seconds);
}

void UIController::DisplayCurrentPhase(int phase) {
    // Phase 1 is setting up; any other number is shown as open.
    phaseText->text = phase == 1 ? "Setting Up Shop!" : "Shop is OPEN!";
}

void UIController::DisplayRemainingDaysText(int days) {
    // Zero and below both count as the final day, while 3 gives "3 Days Remaining".
    remainingDaysText->text = days <= 0 ? "Final Day!!" : fmt::format("{} Days Remaining", days);
}

void UIController::DisplayCurrentDayText(int day) {
    currentDayText->text = fmt::format("Day: {}", day);
}

void UIController::ToggleTimePhaseDayTexts(bool show) {
    // Switches the labels' objects, not their texts, so each label still has its last words when
    // shown again.
    for (const Ref<Text>& label : {timerText, phaseText, remainingDaysText, currentDayText})
        label->Object().SetActive(show);
}

void UIController::TogglePhaseTwoTempText(bool show) {
    phase2TempText->Object().SetActive(show);
}

void UIController::UpdateCoinsText(int coins) {
    coinsText->text = FormatCoins(coins);
}

void UIController::DisplayWinText() {
    winText->SetActive(true);
    // True here means that a menu is open, so the win text stops the character and the camera.
    SetPlayerControl(true);
}

void UIController::DisplayLoseMenu() {
    loseMenu->SetActive(true);
    // Takes control away in the same way as the win text; time itself keeps running.
    SetPlayerControl(true);
}

}  // namespace mibbo::devtools
