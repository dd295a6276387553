/*
 * Plays lists of notes through FluidSynth into an interleaved stereo wave. Each note becomes a
 * press and a release, and these are sorted by time; the wave is filled up to the moment of an
 * event before the event is applied, so its length serves as the clock. Each performance makes its
 * own synthesiser, set up and taken down under a mutex that all of them share, while the playing
 * itself runs outside that lock. Names of instruments and drums are turned into program numbers
 * and keys by two tables.
 */
#include "bake/sound/sound_font.h"

#include <fluidsynth.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "bake/sound/named.h"

namespace mibbo::bake {
namespace {

constexpr const char* kSoundFontPath = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double kRingOutSeconds = 3;
constexpr int kPanController = 10;
constexpr int kReverbController = 91;

// The font has no ukulele under General MIDI's numbers; it keeps one beside the nylon guitar.
constexpr int kUkulele = 129;
// kUkulele is only a marker: 129 lies past the programs 0 to 127 and past kDrumKit's 128, so it
// clashes with neither. The constructor turns it into bank 8, program 24.
constexpr int kUkuleleBank = 8;
constexpr int kNylonGuitar = 24;

// clang-format off
constexpr Named<int> kPrograms[] = {
    {"piano", 0}, {"electric_piano", 4}, {"harpsichord", 6}, {"celesta", 8}, {"glockenspiel", 9},
    {"music_box", 10}, {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13}, {"bells", 14},
    {"organ", 16}, {"accordion", 21}, {"harmonica", 22}, {"guitar", kNylonGuitar},
    {"ukulele", kUkulele}, {"upright_bass", 32}, {"electric_bass", 33}, {"violin", 40},
    {"cello", 42}, {"pizzicato", 45}, {"harp", 46}, {"timpani", 47}, {"strings", 48},
    {"choir", 52}, {"trumpet", 56}, {"trombone", 57}, {"tuba", 58}, {"muted_trumpet", 59},
    {"horn", 60}, {"brass", 61}, {"sax", 65}, {"oboe", 68}, {"bassoon", 70}, {"clarinet", 71},
    {"piccolo", 72}, {"flute", 73}, {"recorder", 74}, {"pan_flute", 75}, {"whistle", 78},
    {"ocarina", 79}, {"square", 80}, {"warm_pad", 89}, {"banjo", 105}, {"kalimba", 108},
    {"tinkle_bell", 112}, {"steel_drums", 114}, {"woodblock", 115}, {"taiko", 116},
    {"seashore", 122}, {"birds", 123}, {"telephone", 124}, {"applause", 126},
    {"drums", Instrument::kDrumKit},
};

// These numbers are keys, not programs: within the drum kit each key sounds a different drum, so
// they go into Note::key.
constexpr Named<int> kDrums[] = {
    {"kick", 36}, {"rim", 37}, {"snare", 38}, {"clap", 39}, {"hat", 42}, {"low_tom", 45},
    {"open_hat", 46}, {"tom", 48}, {"crash", 49}, {"ride", 51}, {"tambourine", 54},
    {"cowbell", 56}, {"bongo", 60}, {"low_bongo", 61}, {"conga", 63}, {"low_conga", 64},
    {"maracas", 70}, {"guiro", 74}, {"claves", 75}, {"block", 76}, {"low_block", 77},
    {"triangle", 81}, {"shaker", 82}, {"sleigh_bells", 83}, {"chimes", 84}, {"castanets", 85},
};
// clang-format on

/// A synthesiser that has never played, so that no sound depends on what was baked before it.
class Synthesiser final {
public:
    Synthesiser(Instrument instrument, bool reverb) {
        // FluidSynth's sample cache and its one-time tables are shared by all its instances.
        const std::scoped_lock lock(setUpMutex);
        // The settings are filled in first because the synthesiser is created from them.
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kStudioRateHz);
        // Unpacking the whole font takes seconds; one instrument takes a few hundredths.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.reverb.active", reverb);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.45);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
        synth.reset(new_fluid_synth(settings.get()));
        const int font = fluid_synth_sfload(synth.get(), kSoundFontPath, 0);
        int bank = 0;
        int program = instrument.program;
        // General MIDI drums sit in bank 128, so the swap turns bank 0, program 128 into bank 128,
        // program 0.
        if (program == Instrument::kDrumKit) std::swap(bank, program);
        if (program == kUkulele) std::tie(bank, program) = std::pair(kUkuleleBank, kNylonGuitar);
        // The test of `font` comes first, so that a failed load is not passed on as a font number.
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(synth.get(), 0, font, bank, program) == FLUID_FAILED)
            throw std::runtime_error(std::string("cannot load the instrument from ") + kSoundFontPath);
    }

    // The synthesiser is deleted here, while the lock is held; left to its member, that would
    // happen after the lock was released. The settings are declared before it and so outlive it.
    ~Synthesiser() {
        const std::scoped_lock lock(setUpMutex);
        synth.reset();
    }

    void Control(int controller, float share) { fluid_synth_cc(synth.get(), 0, controller, ToMidi(share)); }

    /// A strength of 0 lets the key go.
    void Press(int key, float strength) { fluid_synth_noteon(synth.get(), 0, key, ToMidi(strength)); }

    // Adds only the frames still lacking. The target is counted from the start of the wave, not
    // from the last event, so rounding does not build up over a long piece. Events at the same
    // moment find nothing left to play and return early.
    void PlayUntil(double seconds, Wave& wave) {
        const size_t from = wave.Frames();
        const size_t to = wave.FramesIn(seconds);
        if (to <= from) return;
        wave.samples.resize(to * 2);
        float* out = wave.samples.data() + from * 2;
        // Left and right share one buffer: they start at offsets 0 and 1 and each moves on by 2,
        // which interleaves them.
        fluid_synth_write_float(synth.get(), int(to - from), out, 0, 2, out, 1, 2);
    }

private:
    // Maps 0 to 1 onto MIDI's 0 to 127: 0.7 gives 88.9, so 89. A strength below about 0.004 rounds
    // to 0 and therefore acts as a release.
    static int ToMidi(float share) { return std::clamp(int(std::lround(share * 127)), 0, 127); }

    static inline std::mutex setUpMutex;
    // This order of the two members matters, as members are destroyed in reverse: the synthesiser
    // has to go before its settings.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr,
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

}  // namespace

Instrument Instrument::Named(std::string_view name) {
    int number = 0;
    const char* end = name.data() + name.size();
    // The whole name must be digits for it to count as a number, and numbers are counted from 1:
    // "25" becomes program 24, the guitar. Others, such as "0" or "12a", fall through to the
    // table, which has no such names.
    if (std::from_chars(name.data(), end, number).ptr == end && number >= 1 && number <= 128)
        return {number - 1};
    return {Lookup(kPrograms, name, "instrument")};
}

int DrumKey(std::string_view name) {
    return Lookup(kDrums, name, "drum");
}

Wave Perform(Instrument instrument, std::span<const Note> notes, float pan, float reverb) {
    struct Event {
        double seconds;
        float strength;
        int key;
        // Compares time first, then strength, so at equal times a release (strength 0) sorts
        // before a press. When a note on key 60 ends at 1 s and the next on that key starts at 1
        // s, the other order would cut the new note off at once.
        auto operator<=>(const Event&) const = default;
    };
    std::vector<Event> events;
    for (const Note& note : notes) {
        events.push_back({note.startSeconds, note.strength, note.key});
        events.push_back({note.startSeconds + note.seconds, 0, note.key});
    }
    std::sort(events.begin(), events.end());

    Synthesiser synthesiser(instrument, reverb > 0);
    // Pan from -1 to 1 becomes 0 to 1; the centre, 0, becomes 0.5 and then 64 in MIDI.
    synthesiser.Control(kPanController, (pan + 1) / 2);
    synthesiser.Control(kReverbController, reverb);
    Wave wave{kStudioRateHz, 2, {}};
    for (const Event& event : events) {
        synthesiser.PlayUntil(event.seconds, wave);
        synthesiser.Press(event.key, event.strength);
    }
    // The wave ends at the last event by now, and this leaves 3 more seconds for the sound to die
    // away. Without notes, those 3 seconds are the whole wave.
    synthesiser.PlayUntil(wave.Seconds() + kRingOutSeconds, wave);
    return wave;
}

}  // namespace mibbo::bake
