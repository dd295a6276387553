#pragma once

#include "engine/core/signal.h"

/// The three mixer volumes, in decibels, for this run. Setting one clamps it and tells the sound players.
namespace mibbo::framework::SoundSetting {

inline constexpr float MIN_VOLUME = -80;
inline constexpr float MAX_VOLUME = 20;

float MasterVolume();
float BGMVolume();
float SFXVolume();
void SetMasterVolume(float decibels);
void SetBGMVolume(float decibels);
void SetSFXVolume(float decibels);

Signal<float>& onChangeMasterVol();
Signal<float>& onChangeBGMVol();
Signal<float>& onChangeSFXVol();

}  // namespace mibbo::framework::SoundSetting
