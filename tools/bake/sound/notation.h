// The one notation for tunes, chords, patterns and drums. Bars are parted by `|`, and the words of
// a bar share its time evenly. `-` holds the word before, `.` rests, `(a b)` shares one word's
// time, `a+b` sound together, `a!` is stressed, and `%` is the bar before once more.
// Every function throws std::invalid_argument on text that it cannot read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mibbo::bake {

struct Step {
    double startBars = 0;
    double bars = 0;
    std::string word;
    bool stressed = false;
};

struct Phrase {
    std::vector<Step> steps;
    int bars = 0;
};

Phrase ReadPhrase(std::string_view text);

/// The key of a note such as `c`, `f#4` or `bb5`; middle C is `c4`, key 60.
int ReadNote(std::string_view word, int defaultOctave = 5);

struct Chord {
    int root = 0;                ///< Semitones above C.
    int bass = 0;                ///< The root, but for a chord such as `C/G`.
    std::vector<int> intervals;  ///< Semitones above the root, starting with 0.
};

Chord ReadChord(std::string_view word);

}  // namespace mibbo::bake
