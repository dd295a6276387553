// Turns chords and a pattern into notes. A pattern is a name from content/docs/sound.md or bars in
// the usual notation, repeated for as long as is needed. Mistakes throw std::invalid_argument.
#pragma once

#include <string_view>
#include <vector>

#include "bake/sound/notation.h"

namespace mibbo::bake {

/// A note that is placed in bars, not yet in seconds.
struct ScoredNote {
    double startBars = 0;
    double bars = 0;
    int key = 60;
    float strength = 0.7f;
    double lateSeconds = 0;  ///< The strings of a strum sound one after another.
};

struct ChordChange {
    double startBars = 0;
    double bars = 0;
    Chord chord;
};

using Progression = std::vector<ChordChange>;

std::vector<ScoredNote> ScoreMelody(const Phrase& melody, int transpose);
std::vector<ScoredNote> ScoreHarmony(const Progression& chords, std::string_view pattern, int bars);
std::vector<ScoredNote> ScoreBass(const Progression& chords, std::string_view pattern, int bars);
/// Each chord, held for as long as it lasts.
std::vector<ScoredNote> ScorePad(const Progression& chords);
std::vector<ScoredNote> ScoreDrums(std::string_view pattern, int bars);

}  // namespace mibbo::bake
