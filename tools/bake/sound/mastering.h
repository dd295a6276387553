// The last steps of every sound: levelling and compression. The same wave always gives the same
// bytes, and those bytes never decode to a sample beyond full scale.
#pragma once

#include <string>
#include <string_view>

#include "bake/sound/wave.h"

namespace mibbo::bake {

enum class SoundKind { Music, Effect, Voice };

/// The loudness of the whole wave in LUFS, pauses left out. Minus infinity for silence.
double MeasureLoudness(const Wave& wave);

/// Brings the wave to the loudness of its kind plus `offsetDb`, and returns it as Ogg Vorbis.
std::string Master(Wave wave, SoundKind kind, double offsetDb = 0);

/// Reads the bytes of a WAV, FLAC or Ogg file with one or two channels. Throws if they are none.
Wave DecodeWave(std::string_view bytes);

}  // namespace mibbo::bake
