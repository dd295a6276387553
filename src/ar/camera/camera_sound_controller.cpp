/*
 * Plays the camera's effects and tune, remembering the name of the last of each: one to cut the
 * old effect off, the other to let an unchanged tune run on.
 */
#include "ar/camera/camera_sound_controller.h"

#include "framework/sound/orv_sound_manager.h"

namespace mibbo::ar::camera {

MIBBO_REGISTER(CameraSoundController);

void CameraSoundController::Describe(Fields<CameraSoundController>& fields) {
    fields.Inline(&CameraSoundController::sounds);
}

void CameraSoundController::OnCreate() {
    instance = this;
}

void CameraSoundController::OnDestroy() {
    // Leaving the camera leaves no sound.
    sounds.StopAll();
    // StopBGM acts on the shared sound manager, so it is called only when a tune was started here.
    if (!bgm.empty()) StopBGM();
    // A newer controller may have taken the place already.
    if (instance == this) instance = nullptr;
}

std::string CameraSoundController::BGMName(EffectType filterType) {
    // Kinds 0 and 1 both give camera_bgm1, and 3 gives camera_bgm3.
    return CameraSoundNames::BGM_CAMERA + std::to_string(std::max(1, int(filterType)));
}

void CameraSoundController::PlaySound(std::string_view clipName) {
    // One effect at a time: the new one cuts the last off.
    if (!lastEffect.empty()) sounds.Stop(lastEffect);
    lastEffect = clipName;
    sounds.Play(clipName);
}

void CameraSoundController::PlaySound(const Asset<Sound>& clip) {
    if (clip) PlaySound(clip->Name());
}

void CameraSoundController::PlayBGM(EffectType filterType) {
    const std::string name = BGMName(filterType);
    if (name == bgm) return;
    bgm = name;
    sounds.PlayMusic(name);
}

void CameraSoundController::StopBGM() {
    bgm.clear();
    framework::OrvSoundManager::Instance()->StopBGM();
}

}  // namespace mibbo::ar::camera
