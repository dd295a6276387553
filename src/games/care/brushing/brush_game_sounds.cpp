#include "engine/audio/audio_source.h"
#include "games/care/brushing/brush_game_manager.h"

namespace mibbo::games::brushing {

// The squeeze and the brushing each loop on the manager's own source, one after the other, so that both stop
// with the scene.

void BrushGameManager::StopPushToothPasteSound() {
    if (!brushingSoundStarted) sounds.StopLoop();
}

void BrushGameManager::SetBrushingVolume(float volume) {
    if (brushingSoundStarted) sounds.SetLoopVolume(volume);
}

void BrushGameManager::StopBrushingSound() {
    sounds.StopLoop();
    brushingSoundStarted = false;
}

bool BrushGameManager::IsBrushingHeard() const {
    const Ref<AudioSource> source = Object().Get<AudioSource>();
    return brushingSoundStarted && source && source->IsPlaying() && source->volume > 0;
}

void BrushGameManager::PlayRinseOutSound() {
    StopGargleSound();
    PlaySmileSound();
}

}  // namespace mibbo::games::brushing
