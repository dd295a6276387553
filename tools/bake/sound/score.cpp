/*
 * Performs a score as one stereo wave. PerformScore walks the names in `play`, builds a Section
 * for each to resolve its settings, and has the Band rehearse it, which turns bars into seconds
 * and appends notes to the players. Only when all sections are rehearsed does Play render each
 * player's whole part, level it and mix it. The count of bars done links the steps: it places each
 * section after the last and gives the length of the loop.
 */
#include "bake/sound/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "bake/sound/accompaniment.h"
#include "bake/sound/mastering.h"
#include "bake/sound/reading.h"
#include "bake/sound/sound_font.h"
#include "bake/sound/synthesis.h"

namespace mibbo::bake {
namespace {

/// A place in the band. Every player is measured and set to its role's level, so that any
/// instrument may take any role and the tune still stands out.
struct Role {
    std::string_view key;
    double levelDb;
    float pan;
    float reverb;
};

constexpr Role kLead{"lead", 0, 0, 0.5f};
constexpr Role kDouble{"double", -9, 0.35f, 0.6f};
constexpr Role kSecond{"second", -5, 0.4f, 0.5f};
constexpr Role kHarmony{"harmony", -6, -0.35f, 0.4f};
constexpr Role kPad{"pad", -13, 0.15f, 0.7f};
constexpr Role kBass{"bass", -5, 0, 0};
constexpr Role kDrums{"drums", -10, 0, 0.25f};

constexpr std::string_view kSectionKeys[] = {"like",   "chords", "melody",  "counter", "transpose", "lead",
                                             "double", "second", "harmony", "pad",     "bass",      "drums"};
constexpr std::string_view kScoreKeys[] = {"tempo",  "beats",    "swing",     "loop", "level",
                                           "play",   "sections", "transpose", "lead", "double",
                                           "second", "harmony",  "pad",       "bass", "drums"};

/// A section's own keys, then those of the sections it is like, then the score's.
class Section final {
public:
    Section(const Json& score, const Json& reference, const std::string& name) {
        const Json& sections = Require(score, "sections");
        const Json* section = sections.Find(name);
        // Follows the chain of `like`, keeping `blamed` on the node that gave the current name, so
        // that a refusal points there. A section already in `layers` means a circle, which would
        // otherwise never end. The pointers lead into the score, which must outlive the Section.
        for (const Json* blamed = &reference; blamed;) {
            if (!section) throw Refusal(*blamed, "this names a section that does not exist");
            if (std::ranges::count(layers, section)) throw Refusal(*blamed, "'like' goes in a circle");
            CheckKeys(*section, kSectionKeys);
            layers.push_back(section);
            blamed = section->Find("like");
            if (blamed) section = sections.Find(WordsOf(*blamed));
        }
        // Added last, so the score's own settings give way to those of every section in the chain.
        layers.push_back(&score);
    }

    /// Null when the key is not set, or set to `none`.
    const Json* Find(std::string_view key) const {
        for (const Json* layer : layers) {
            // The first layer that has the key decides, even with `none`, so a section can silence
            // a player that the score sets for all.
            if (const Json* value = layer->Find(key)) return WordsOf(*value) == "none" ? nullptr : value;
        }
        return nullptr;
    }

    const Json& Need(std::string_view key) const {
        const Json* value = Find(key);
        // The first layer is the named section itself; the constructor throws before leaving the
        // list empty.
        if (!value) throw Refusal(*layers[0], fmt::format("this section needs '{}'", key));
        return *value;
    }

private:
    std::vector<const Json*> layers;
};

Progression ReadProgression(const Phrase& phrase, int transpose) {
    Progression chords;
    for (const Step& step : phrase.steps) {
        Chord chord = ReadChord(step.word);
        // Root and bass move together and are not wrapped into one octave: a root of 11 transposed
        // by 3 becomes 14.
        chord.root += transpose;
        chord.bass += transpose;
        chords.push_back({step.startBars, step.bars, std::move(chord)});
    }
    return chords;
}

class Band final {
public:
    explicit Band(const Json& score)
        : beatsPerBar(NumberOr(score, "beats", 4, 2, 12)),
          beatSeconds(60 / NumberWithin(Require(score, "tempo"), 30, 300)),
          swing(NumberOr(score, "swing", 0, 0, 1)) {}

    void Rehearse(const Section& section) {
        const Json* transposeNode = section.Find("transpose");
        // Found like any other key, so a section's transpose replaces the score's and is not added
        // to it. A fraction is dropped.
        const int transpose = transposeNode ? int(NumberWithin(*transposeNode, -24, 24)) : 0;
        int bars = 0;
        const Progression chords = ReadWords(section.Need("chords"), [&](const std::string& text) {
            const Phrase phrase = ReadPhrase(text);
            // The chords set the length of the section, so they are read before the parts that are
            // checked against it or fill it.
            bars = phrase.bars;
            return ReadProgression(phrase, transpose);
        });

        if (const Json* melody = section.Find("melody")) {
            AddTune(kLead, section.Need(kLead.key), *melody, bars, transpose);
            // The double plays the melody twelve semitones up.
            if (const Json* player = section.Find(kDouble.key))
                AddTune(kDouble, *player, *melody, bars, transpose + 12);
        }
        if (const Json* counter = section.Find("counter"))
            AddTune(kSecond, section.Need(kSecond.key), *counter, bars, transpose);
        AddPattern(kHarmony, section, [&](auto pattern) { return ScoreHarmony(chords, pattern, bars); });
        AddPattern(kBass, section, [&](auto pattern) { return ScoreBass(chords, pattern, bars); });
        if (const Json* pad = section.Find(kPad.key))
            Add(kPad, ReadWords(*pad, Instrument::Named), ScorePad(chords));
        if (const Json* drums = section.Find(kDrums.key))
            Add(kDrums, {Instrument::kDrumKit},
                ReadWords(*drums, [&](const std::string& text) { return ScoreDrums(text, bars); }));
        // Must come last: Add counts from barsDone as the start of this section.
        barsDone += bars;
    }

    double Seconds() const { return SecondsAt(barsDone); }

    Wave Play() const {
        Wave mix{kStudioRateHz, 2, {}};
        for (const auto& [who, player] : players) {
            Wave wave = Perform(who.second, player.notes, player.role.pan, player.role.reverb);
            wave.Normalise(1);
            // Measured over the player's whole part, so louder and softer sections keep their
            // difference. At a loudness of -20, a role at -5 dB gets 15 dB of gain. A silent part
            // can measure as minus infinity, which would make the gain infinite, so it is left
            // out.
            const double loudness = MeasureLoudness(wave);
            if (std::isfinite(loudness)) mix.Mix(wave, 0, DecibelsToGain(player.role.levelDb - loudness));
        }
        return mix;
    }

private:
    struct Player {
        Role role;
        std::vector<Note> notes;
    };

    void AddTune(const Role& role, const Json& player, const Json& tune, int bars, int transpose) {
        Add(role, ReadWords(player, Instrument::Named), ReadWords(tune, [&](const std::string& text) {
                const Phrase phrase = ReadPhrase(text);
                if (phrase.bars != bars)
                    throw Refusal(tune, fmt::format("{} bars, but the chords have {}", phrase.bars, bars));
                return ScoreMelody(phrase, transpose);
            }));
    }

    template <class Score>
    void AddPattern(const Role& role, const Section& section, Score score) {
        const Json* player = section.Find(role.key);
        if (!player) return;
        ReadWords(*player, [&](std::string_view text) {
            // Only the first space divides, as the pattern may hold spaces of its own.
            const size_t space = text.find(' ');
            if (space == std::string_view::npos)
                throw std::invalid_argument("expected an instrument, then a pattern");
            Add(role, Instrument::Named(text.substr(0, space)), score(text.substr(space + 1)));
        });
    }

    void Add(const Role& role, Instrument instrument, const std::vector<ScoredNote>& notes) {
        // A player is a role together with an instrument: the same pair in a later section adds to
        // the same part, while another instrument in that role is levelled separately. The role's
        // key is a view of a constant, so it stays valid in the map.
        Player& player = players[{role.key, instrument}];
        player.role = role;
        for (const ScoredNote& note : notes) {
            const double start = SecondsAt(barsDone + note.startBars);
            // Taken between two swung times, so the length of the note follows the swing at both
            // ends.
            const double seconds = SecondsAt(barsDone + note.startBars + note.bars) - start;
            // No hand strikes twice alike, and a breath between notes keeps them apart.
            player.notes.push_back({start + note.lateSeconds,
                                    std::max(seconds - note.lateSeconds - 0.03, seconds / 4), note.key,
                                    note.strength + 0.04f * float(dice.Roll())});
        }
    }

    /// Swing delays the middle of each beat, at most to its last third.
    double SecondsAt(double bars) const {
        const double beats = bars * beatsPerBar;
        // This is 0 on the beat and 1 halfway, so full swing moves 0.5 to 0.5 + 1/6, or two thirds
        // of the beat. Time still runs forward in the second half, only slower, so notes keep
        // their order.
        const double nearMiddle = 1 - 2 * std::abs(beats - std::floor(beats) - 0.5);
        return (beats + swing * nearMiddle / 6) * beatSeconds;
    }

    double beatsPerBar;
    double beatSeconds;
    double swing;
    int barsDone = 0;
    Dice dice{1};
    std::map<std::pair<std::string_view, Instrument>, Player> players;
};

}  // namespace

Wave PerformScore(const Json& score) {
    CheckKeys(score, kScoreKeys);
    Band band(score);
    const Json& order = Require(score, "play");
    std::istringstream names(WordsOf(order));
    // A name may come more than once; each time the section is rehearsed again at its new place.
    for (std::string name; names >> name;) band.Rehearse(Section(score, order, name));

    Wave wave = band.Play();
    const Json* loop = score.Find("loop");
    // The wave is folded at the end of the last bar, not at the end of the sound, so that the loop
    // keeps time.
    if (!loop || loop->AsBool())
        wave.FoldIntoLoop(band.Seconds());
    else
        wave.TrimEnd();
    return wave;
}

}  // namespace mibbo::bake
