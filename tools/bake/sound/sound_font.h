#pragma once

#include <span>
#include <string_view>

#include "bake/sound/wave.h"

namespace mibbo::bake {

/// A voice of the General MIDI sound font.
struct Instrument {
    static constexpr int kDrumKit = 128;

    int program = 0;

    /// Throws, listing the names there are, if `name` is neither one of them nor a number 1-128.
    static Instrument Named(std::string_view name);
    auto operator<=>(const Instrument&) const = default;
};

/// The key of the drum kit that sounds the named drum. Throws, listing the names there are.
int DrumKey(std::string_view name);

struct Note {
    double startSeconds = 0;
    double seconds = 0;
    int key = 60;           ///< 60 is middle C.
    float strength = 0.7f;  ///< 0 to 1.
};

/// Plays notes into a stereo wave, which goes on until the last has rung out.
/// `pan` runs from -1 (left) to 1, `reverb` from 0 to 1.
Wave Perform(Instrument instrument, std::span<const Note> notes, float pan, float reverb);

}  // namespace mibbo::bake
