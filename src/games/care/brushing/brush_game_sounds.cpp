#include "engine/audio/audio_source.h"
#include "games/care/brushing/brush_game_manager.h"

namespace mibbo::games::brushing {

// The squeeze and the brushing each loop on the manager's own source, one after the other, so that both stop
// with the scene.

void BrushGameManager::StopPushToothPasteSound() {
    if (sounds.IsLooping(BrushGameSoundData::PUSH_TOOTHPASTE)) sounds.StopLoop();
}

void BrushGameManager::SetBrushingVolume(float volume) {
    if (sounds.IsLooping(BrushGameSoundData::BRUSH)) sounds.SetLoopVolume(volume);
}

void BrushGameManager::StopBrushingSound() {
    if (sounds.IsLooping(BrushGameSoundData::BRUSH)) sounds.StopLoop();
}

bool BrushGameManager::IsBrushingHeard() const {
    const Ref<AudioSource> source = Object().Get<AudioSource>();
    return sounds.IsLooping(BrushGameSoundData::BRUSH) && source->volume > 0;
}

void BrushGameManager::PlayRinseOutSound() {
    StopGargleSound();
    PlaySmileSound();
}

}  // namespace mibbo::games::brushing
