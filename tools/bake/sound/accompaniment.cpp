/*
 * Scores melody, harmony, bass, pad and drums as notes placed in bars. Where there is a pattern,
 * Spread turns it into steps that fill the bars asked for. Harmony and bass then look up the chord
 * under each step with ChordAt, turn the step's word into keys, and cut the note at the end of its
 * chord. The melody has its steps already, and the pad follows the chords alone.
 */
#include "bake/sound/accompaniment.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bake/sound/named.h"
#include "bake/sound/sound_font.h"

namespace mibbo::bake {
namespace {

// KeyFrom counts upwards from these, so the tones of a close voicing lie in 55 to 66 and the roots
// of the bass in 38 to 49.
constexpr int kLowestHarmonyKey = 55;
constexpr int kLowestBassKey = 38;
constexpr double kSecondsPerString = 0.011;
// Starts are sums of fractions such as 1/3, so they may miss a bar line by a hair. Comparisons of
// places allow for this much.
constexpr double kRounding = 1e-6;

// ScoreHarmony knows these words: x is the whole chord at once, d and u are strums from the lowest
// or the highest key, and the rest must be degrees that SemitonesOfDegree lists.
constexpr Named<std::string_view> kHarmonyPatterns[] = {
    {"strum", "d! - d u - u d u"},
    {"chop", "d d! d d!"},
    {"offbeat", ". (x .) . (x .)"},
    {"skank", ". x . x . x . x"},
    {"block", "x! x"},
    {"arpeggio", "1! 3 5 8 10 8 5 3"},
    {"rocking", "1! 5 3 5 1 5 3 5"},
    {"calypso", "x! . . x . . x ."},
    {"waltz", ". (x .) (x .)"},
    {"ripple", "1! 3 5 8 5 3"},
};

// Bass patterns consist of degrees, pauses and holds only, as ScoreBass passes every word to
// SemitonesOfDegree.
constexpr Named<std::string_view> kBassPatterns[] = {
    {"root", "1"},
    {"bounce", "1! . 5 ."},
    {"walk", "1! 3 5 3"},
    {"pulse", "1! 1 1 1"},
    {"calypso", "1! - . 3 - . 5 ."},
    {"skip", "1! - . 1 5 - 5 ."},
    {"waltz", "1! - . | 5 - ."},
};

// Words joined by + become separate steps that start together, and each must be a name that
// DrumKey knows.
constexpr Named<std::string_view> kDrumPatterns[] = {
    {"pop", "kick+hat! hat snare+hat hat kick+hat kick+hat snare+hat hat"},
    {"claps", "kick+shaker! shaker clap+shaker shaker kick+shaker shaker clap+tambourine shaker"},
    {"soft", "kick+shaker! shaker rim+shaker shaker kick+shaker shaker rim+shaker shaker"},
    {"march", "kick! (snare snare) kick snare | kick! (snare snare) kick+snare (snare snare)"},
    {"island", "low_conga+maracas! maracas maracas bongo+maracas maracas maracas conga+claves bongo"},
    {"ticktock", "block! low_block block low_block"},
    {"shaker", "shaker! shaker shaker shaker shaker! shaker shaker shaker"},
    {"waltz", "kick+triangle! shaker shaker | kick! shaker shaker"},
};

// Two or more characters, all of them lowercase letters, are taken for a name; anything else is
// read as notation. So \"walk\" is looked up, while \"x\" and \"1 5\" are patterns in themselves.
// The loop comes to an end because ReadPhrase never returns a phrase without bars.
template <size_t N>
std::vector<Step> Spread(const Named<std::string_view> (&known)[N], std::string_view pattern, int bars) {
    const bool isName =
        pattern.size() > 1 && std::ranges::all_of(pattern, [](char c) { return c >= 'a' && c <= 'z'; });
    const Phrase phrase = ReadPhrase(isName ? Lookup(known, pattern, "pattern") : pattern);
    std::vector<Step> steps;
    for (int bar = 0; bar < bars; bar += phrase.bars) {
        for (Step step : phrase.steps) {
            step.startBars += bar;
            // The last repetition may be too long. With two bars of pattern in three bars, the
            // second round starts at 2, and its steps from 3 on are dropped.
            if (step.startBars < bars - kRounding) steps.push_back(std::move(step));
        }
    }
    return steps;
}

// The chord that sounds at this place, or null in a gap. A start of 0.9999999 already belongs to
// the chord that begins at 1. The result points into `chords` and is valid only as long as that
// is.
const ChordChange* ChordAt(const Progression& chords, double bars) {
    const auto found = std::ranges::find_if(chords, [&](const ChordChange& change) {
        return bars + kRounding >= change.startBars && bars + kRounding < change.startBars + change.bars;
    });
    return found == chords.end() ? nullptr : &*found;
}

// The lowest key of this pitch class that is not below `lowestKey`. For 55 and a c, -55 % 12 is
// -7, adding 12 makes 5, and the key is 60. The second remainder is for differences that are not
// negative. Pitch classes of -1 or 12 work too.
int KeyFrom(int lowestKey, int pitchClass) {
    return lowestKey + ((pitchClass - lowestKey) % 12 + 12) % 12;
}

/// Keeping every chord within one octave makes each move to the next by small steps.
std::vector<int> CloseVoicing(const Chord& chord) {
    std::vector<int> keys;
    for (const int interval : chord.intervals)
        keys.push_back(KeyFrom(kLowestHarmonyKey, chord.root + interval));
    // The tones of F come out as 65, 57 and 60. Strums need them in ascending order, and
    // ScoreHarmony takes the first for the lowest.
    std::ranges::sort(keys);
    return keys;
}

// Degrees are places in the list of tones, so \"3\" is the fourth in a sus4 chord. Every kind of
// chord must have at least three tones. A chord without a fourth one plays the octave for \"7\".
int SemitonesOfDegree(const Chord& chord, std::string_view degree) {
    const std::vector<int>& tones = chord.intervals;
    const Named<int> degrees[] = {
        {"1", 0},  {"3", tones[1]},       {"5", tones[2]},      {"7", tones.size() > 3 ? tones[3] : 12},
        {"8", 12}, {"10", 12 + tones[1]}, {"12", 12 + tones[2]}};
    return Lookup(degrees, degree, "degree of a chord");
}

ScoredNote NoteOf(const Step& step, int key) {
    return {step.startBars, step.bars, key, step.stressed ? 0.8f : 0.66f};
}

/// A note of a pattern ends with its chord, or it would clash with the next.
ScoredNote NoteWithin(const ChordChange& change, const Step& step, int key) {
    ScoredNote note = NoteOf(step, key);
    // If the chord ends at bar 1, a note of half a bar that starts at 0.75 is cut to 0.25.
    note.bars = std::min(note.bars, change.startBars + change.bars - note.startBars);
    return note;
}

}  // namespace

std::vector<ScoredNote> ScoreMelody(const Phrase& melody, int transpose) {
    std::vector<ScoredNote> notes;
    for (const Step& step : melody.steps) {
        notes.push_back(NoteOf(step, ReadNote(step.word) + transpose));
        const bool opensBar = std::abs(step.startBars - std::round(step.startBars)) < kRounding;
        // The melody lies above the accompaniment: 0.66 becomes 0.72 within a bar and 0.78 at its
        // start, and a stressed note reaches 0.92 there.
        notes.back().strength += opensBar ? 0.12f : 0.06f;
    }
    return notes;
}

std::vector<ScoredNote> ScoreHarmony(const Progression& chords, std::string_view pattern, int bars) {
    std::vector<ScoredNote> notes;
    for (const Step& step : Spread(kHarmonyPatterns, pattern, bars)) {
        const ChordChange* change = ChordAt(chords, step.startBars);
        if (!change) continue;
        if (step.word != "x" && step.word != "d" && step.word != "u") {
            // Broken chords are built up from their root, unlike the close voicing, and so start a
            // little lower, at 51 to 62.
            const int root = KeyFrom(kLowestHarmonyKey - 4, change->chord.root);
            notes.push_back(NoteWithin(*change, step, root + SemitonesOfDegree(change->chord, step.word)));
            continue;
        }
        std::vector<int> keys = CloseVoicing(change->chord);
        // A strum of three tones repeats the lowest an octave higher: 55, 60, 64 gains 67. This
        // must happen before the reversal, while keys[0] is still the lowest.
        if (step.word != "x" && keys.size() < 4) keys.push_back(keys[0] + 12);
        if (step.word == "u") std::ranges::reverse(keys);
        for (size_t i = 0; i < keys.size(); ++i) {
            notes.push_back(NoteWithin(*change, step, keys[i]));
            // Follows the order of `keys`, so four strings sound after 0, 0.011, 0.022 and 0.033
            // seconds.
            if (step.word != "x") notes.back().lateSeconds = double(i) * kSecondsPerString;
            if (step.word == "u") notes.back().strength -= 0.1f;
        }
    }
    return notes;
}

std::vector<ScoredNote> ScoreBass(const Progression& chords, std::string_view pattern, int bars) {
    std::vector<ScoredNote> notes;
    // Changes are compared by address, so the same chord given twice in a row is announced twice.
    // The exchange below is on the left of the ||, which makes it run for every step that has a
    // chord.
    const ChordChange* previous = nullptr;
    for (const Step& step : Spread(kBassPatterns, pattern, bars)) {
        const ChordChange* change = ChordAt(chords, step.startBars);
        if (!change) continue;
        const int semitones = SemitonesOfDegree(change->chord, step.word);
        // Whatever the pattern says, a new chord is announced by its own bass note.
        const bool announces = std::exchange(previous, change) != change || semitones == 0;
        int key = KeyFrom(kLowestBassKey, change->chord.root) + semitones;
        // Keeps the line low: the fifth of a B flat would be 46 + 7 = 53 and is played at 41.
        // Degrees of an octave or more are meant to be high and stay.
        if (semitones < 12 && key > kLowestBassKey + 14) key -= 12;
        // For G7/B this plays the b, both on the first step under the chord and on every \"1\".
        if (announces) key = KeyFrom(kLowestBassKey, change->chord.bass);
        notes.push_back(NoteWithin(*change, step, key));
    }
    return notes;
}

std::vector<ScoredNote> ScorePad(const Progression& chords) {
    std::vector<ScoredNote> notes;
    for (const ChordChange& change : chords) {
        for (const int key : CloseVoicing(change.chord))
            notes.push_back({change.startBars, change.bars, key, 0.55f});
    }
    return notes;
}

std::vector<ScoredNote> ScoreDrums(std::string_view pattern, int bars) {
    std::vector<ScoredNote> notes;
    // Drums have no chord to end with, so their steps keep their full length.
    for (const Step& step : Spread(kDrumPatterns, pattern, bars))
        notes.push_back(NoteOf(step, DrumKey(step.word)));
    return notes;
}

}  // namespace mibbo::bake
