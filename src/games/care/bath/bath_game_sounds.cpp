/*
 * Turns the game's sound requests into calls on `sounds`, with flags that choose voice or effect,
 * start or stop.
 */
#include "games/care/bath/bath_game_manager.h"

namespace mibbo::games::bath {

float BathGameManager::PlaySound(std::string_view soundName, float delay, bool loc, bool stop) {
    if (!stop) return loc ? sounds.Voice(soundName, delay) : sounds.Play(soundName, delay);
    loc ? sounds.StopVoice(soundName) : sounds.Stop(soundName);
    return 0;
}

void BathGameManager::EnableRepeatSound(std::string_view repeatSoundName, bool start) {
    // Stopping passes no name on, so `repeatSoundName` matters only for a start.
    start ? sounds.StartLoop(repeatSoundName) : sounds.StopLoop();
}

}  // namespace mibbo::games::bath
