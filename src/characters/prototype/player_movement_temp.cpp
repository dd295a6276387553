/*
 * Puts the emotion wheel ahead of walking: a tap that ToggleEmotionUI accepts shows or hides the
 * wheel, and any other becomes an ordinary walking tap.
 */
#include "characters/prototype/player_movement_temp.h"

#include "characters/wheel/emotion_controller.h"

namespace mibbo::characters {

MIBBO_REGISTER(PlayerMovementTemp);

void PlayerMovementTemp::OnTap(const Touch& touch) {
    if (!emotionController || !ToggleEmotionUI(touch)) {
        TouchWalker::OnTap(touch);
    } else if (emotionController->IsVisible()) {
        emotionController->HideUI();
    } else {
        emotionController->ShowUI();
    }
}

}  // namespace mibbo::characters
