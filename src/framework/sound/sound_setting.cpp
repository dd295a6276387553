/*
 * Holds the three volumes, each paired with the signal that announces it. Setters go through
 * Volume::Set, and players connect to the signals returned here.
 */
#include "framework/sound/sound_setting.h"

#include "engine/core/run_state.h"

namespace mibbo::framework::SoundSetting {
namespace {

struct Volume {
    void Set(float wanted) {
        // Clamped before it is stored and sent, so listeners get the stored value: 30 becomes 20,
        // and -100 becomes -80.
        decibels = std::clamp(wanted, MIN_VOLUME, MAX_VOLUME);
        // Sent even when the value has not changed.
        changed.Emit(decibels);
    }

    float decibels = 0;
    Signal<float> changed;
};

RunState<Volume> master;
RunState<Volume> music;
RunState<Volume> effects;

}  // namespace

float MasterVolume() {
    return master->decibels;
}

float BGMVolume() {
    return music->decibels;
}

float SFXVolume() {
    return effects->decibels;
}

void SetMasterVolume(float decibels) {
    master->Set(decibels);
}

void SetBGMVolume(float decibels) {
    music->Set(decibels);
}

void SetSFXVolume(float decibels) {
    effects->Set(decibels);
}

Signal<float>& onChangeMasterVol() {
    return master->changed;
}

Signal<float>& onChangeBGMVol() {
    return music->changed;
}

Signal<float>& onChangeSFXVol() {
    return effects->changed;
}

}  // namespace mibbo::framework::SoundSetting
