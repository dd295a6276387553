/*
 * Cooks a recipe, a tree of layers, into one mono wave. CookRecipe starts a Cook on the outermost
 * layer; AddLayer checks each layer and passes pitch, speed and depth down by value in a Setting,
 * and Repeat generates, filters and shapes the sound once per repeat. Layers that hold or use
 * others come back through MixLayers, so the same steps run at every level. One Dice serves the
 * whole tree, so the order of the rolls is part of the result.
 */
#include "bake/sound/recipe.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/named.h"
#include "bake/sound/notation.h"
#include "bake/sound/reading.h"
#include "bake/sound/shaping.h"
#include "bake/sound/sound_font.h"
#include "bake/sound/synthesis.h"

namespace mibbo::bake {
namespace {

// Bounds the recursion through `use` and `layers`. A recipe that uses itself is caught by this
// depth alone, as no list of visited recipes is kept.
constexpr int kDeepestNesting = 12;
constexpr double kLongestSeconds = 30;
constexpr double kHighestHz = 20000;

const Named<Curve> kShapes[] = {
    {"fade", {{1, 0.56, 0.31, 0.17, 0.09, 0.045, 0.018, 0}}},
    {"hold", {{1}}},
    {"swell", {{0, 0.25, 0.75, 1, 0.75, 0.35, 0.1, 0}}},
    {"rise", {{0.03, 0.1, 0.25, 0.55, 1}}},
    {"breath", {{0.6, 1, 1, 0.95, 0.85, 0.6, 0}}},
};

constexpr Named<Pass> kFilters[] = {
    {"highpass", Pass::High}, {"bandpass", Pass::Band}, {"lowpass", Pass::Low}};

/// What the layers around a layer do to it.
struct Setting {
    double semitones = 0;
    double speed = 1;
    int depth = 0;

    double Ratio() const { return SemitonesToRatio(semitones); }
};

Curve ReadCurve(const Json& node, double least, double most) {
    // A plain number becomes a curve of one point, which is constant. An empty list is refused
    // because Curve::At needs a point to read.
    if (!node.IsArray()) return {{NumberWithin(node, least, most)}};
    Curve curve;
    for (const Json& point : node.Items()) curve.points.push_back(NumberWithin(point, least, most));
    if (curve.points.empty()) throw Refusal(node, "expected at least one number");
    return curve;
}

Curve CurveOr(const Json& layer, std::string_view key, double fallback, double least, double most) {
    const Json* node = layer.Find(key);
    return node ? ReadCurve(*node, least, most) : Curve{{fallback}};
}

Curve ReadHz(const Json& node, const Setting& setting) {
    // The limits hold for the number as written, before transposing, so the result can pass
    // kHighestHz: 15000 an octave up is 30000. The lower limit of 1 keeps the points above 0 for
    // PitchAt.
    return ReadCurve(node, 1, kHighestHz).Times(setting.Ratio());
}

Curve ReadShape(const Json& node) {
    if (node.IsArray()) return ReadCurve(node, 0, 1);
    return ReadWords(node, [](const std::string& name) { return Lookup(kShapes, name, "shape"); });
}

std::pair<double, double> ReadPair(const Json& node, double mostFirst, double mostSecond) {
    if (!node.IsArray() || node.Size() != 2) throw Refusal(node, "expected two numbers");
    // The lower limit keeps both numbers above zero; ApplyEcho, for one, takes the logarithm of
    // its feedback.
    return {NumberWithin(node.At(0), 0.001, mostFirst), NumberWithin(node.At(1), 0.001, mostSecond)};
}

double ReadSeconds(const Json& layer, double fallback, const Setting& setting) {
    // Speed divides after the check: 0.3 seconds at speed 2 last 0.15.
    return NumberOr(layer, "seconds", fallback, 0.002, kLongestSeconds) / setting.speed;
}

Contour ReadContour(const Json& layer, const Setting& setting) {
    Contour contour{ReadSeconds(layer, 0.3, setting), ReadHz(Require(layer, "hz"), setting)};
    if (const Json* vibrato = layer.Find("vibrato"))
        std::tie(contour.vibratoHz, contour.vibratoSemitones) = ReadPair(*vibrato, 2000, 24);
    contour.roughSemitones = NumberOr(layer, "rough", 0, 0, 24);
    return contour;
}

Wave PlayNotes(const Json& layer, const Setting& setting) {
    const Instrument instrument = ReadWords(Require(layer, "instrument"), Instrument::Named);
    const bool drums = instrument.program == Instrument::kDrumKit;
    // Whole semitones move the keys; what is left over, and all of it for drums, is resampled.
    const int keysUp = drums ? 0 : int(std::lround(setting.semitones));
    // For 2.4 semitones the keys go up by 2 and the ratio covers the other 0.4, about 1.023.
    const double ratio = SemitonesToRatio(setting.semitones - keysUp);
    const std::vector<Note> notes = ReadWords(layer["notes"], [&](const std::string& text) {
        const Phrase phrase = ReadPhrase(text);
        // `seconds` is the length of the whole phrase, not of a bar. The notes are laid out longer
        // by `ratio`, to make up for the resampling at the end.
        const double barSeconds = ReadSeconds(layer, 0.5, setting) * ratio / phrase.bars;
        std::vector<Note> read;
        for (const Step& step : phrase.steps)
            read.push_back({step.startBars * barSeconds, step.bars * barSeconds * 0.95,
                            drums ? DrumKey(step.word) : ReadNote(step.word) + keysUp,
                            step.stressed ? 0.95f : 0.75f});
        return read;
    });
    const Wave stereo = Perform(instrument, notes, 0, 0);
    Wave wave;
    for (size_t i = 0; i < stereo.Frames(); ++i)
        wave.samples.push_back(stereo.samples[2 * i] + stereo.samples[2 * i + 1]);
    wave.TrimEnd();
    return ratio == 1 ? wave : Resample(wave, kStudioRateHz, ratio);
}

void ApplyFilters(Wave& wave, const Json& layer, const Setting& setting) {
    // The filters run one after another in the order of kFilters, whatever their order in the
    // recipe, and share one `q` if it is set.
    for (const auto& [key, pass] : kFilters) {
        if (const Json* hz = layer.Find(key))
            ApplyFilter(wave, pass, ReadHz(*hz, setting),
                        NumberOr(layer, "q", pass == Pass::Band ? 2 : 0.7, 0.1, 200));
    }
    if (const Json* body = layer.Find("body"))
        ApplyBody(wave, ReadHz(*body, setting).points, NumberOr(layer, "q", 12, 0.1, 200));
}

void ApplyDynamics(Wave& wave, const Json& layer, const Setting& setting) {
    std::string_view usualShape = "hold";
    if (layer.Find("tone") || layer.Find("noise")) usualShape = "fade";
    if (layer.Find("call")) usualShape = "breath";
    const Json* shape = layer.Find("shape");
    ApplyEnvelope(wave, shape ? ReadShape(*shape) : Lookup(kShapes, usualShape, "shape"),
                  NumberOr(layer, "attack", 0.001, 0.0001, kLongestSeconds) / setting.speed);
    if (const Json* tremolo = layer.Find("tremolo")) {
        const auto [hz, depth] = ReadPair(*tremolo, 2000, 1);
        ApplyTremolo(wave, hz * setting.speed, depth);
    }
}

void ApplySpace(Wave& wave, const Json& layer, const Setting& setting) {
    // Echo goes first, so the room reflects the echoes as well.
    if (const Json* echo = layer.Find("echo")) {
        const auto [seconds, feedback] = ReadPair(*echo, 2, 0.9);
        ApplyEcho(wave, seconds / setting.speed, feedback);
    }
    if (const Json* room = layer.Find("room")) ApplyRoom(wave, NumberWithin(*room, 0, 1));
}

void CheckLayer(const Json& layer) {
    CheckKeys(layer,
              {"tone",     "noise",    "bubble",  "pluck",   "strike",  "call",    "notes",  "use",
               "layers",   "hz",       "seconds", "vibrato", "rough",   "throat",  "breath", "instrument",
               "highpass", "bandpass", "lowpass", "body",    "q",       "shape",   "attack", "tremolo",
               "repeat",   "every",    "climb",   "vary",    "scatter", "volumes", "echo",   "room",
               "pitch",    "speed",    "at",      "volume",  "seed",    "loop",    "level"});
    const auto sources = {"tone", "noise", "bubble", "pluck", "strike", "call", "notes", "use", "layers"};
    // Generate relies on this: it takes the first source it finds and treats whatever remains as
    // `layers`.
    if (std::ranges::count_if(sources, [&](const char* key) { return layer.Find(key); }) != 1)
        throw Refusal(layer,
                      "a layer needs exactly one of tone, noise, bubble, pluck, strike, "
                      "call, notes, use and layers");
}

class Cook final {
public:
    Cook(const RecipeFinder& findRecipe, unsigned seed) : findRecipe(findRecipe), dice(seed) {}

    /// One layer or a list of them.
    Wave MixLayers(const Json& layers, Setting setting) {
        // `setting` is a copy, so the depth counts nesting and not siblings. The outermost call
        // makes it 1, and the 13th level is refused.
        if (++setting.depth > kDeepestNesting) throw Refusal(layers, "the recipe uses itself");
        Wave mix;
        if (!layers.IsArray())
            AddLayer(mix, layers, setting);
        else
            for (const Json& layer : layers.Items()) AddLayer(mix, layer, setting);
        return mix;
    }

private:
    void AddLayer(Wave& mix, const Json& layer, Setting setting) {
        CheckLayer(layer);
        // Worked out before the layer's own speed is applied, so `at` runs on the clock of the
        // surrounding layer: inside speed 2, `at: 1` starts at 0.5 seconds.
        const double atSeconds = NumberOr(layer, "at", 0, 0, kLongestSeconds) / setting.speed;
        setting.semitones += NumberOr(layer, "pitch", 0, -48, 48);
        setting.speed *= NumberOr(layer, "speed", 1, 0.1, 10);
        Wave wave = Repeat(layer, setting);
        ApplySpace(wave, layer, setting);
        // Comes after the space effects, so `volume` applies to the layer with its echoes and room
        // included.
        wave.Normalise(float(NumberOr(layer, "volume", 1, 0, 10)));
        mix.Mix(wave, atSeconds, 1);
    }

    /// Each repeat is made afresh, so that no two noises or claps are quite alike.
    Wave Repeat(const Json& layer, const Setting& setting) {
        const int count = int(NumberOr(layer, "repeat", 1, 1, 1000));
        const Curve every = CurveOr(layer, "every", 0.2, 0, kLongestSeconds);
        const Curve climb = CurveOr(layer, "climb", 0, -48, 48);
        const Curve volumes = CurveOr(layer, "volumes", 1, 0, 1);
        const double vary = NumberOr(layer, "vary", 0, 0, 48);
        const double scatter = NumberOr(layer, "scatter", 0, 0, 1);
        Wave all;
        double atSeconds = 0;
        for (int i = 0; i < count; ++i) {
            if (atSeconds > kLongestSeconds) throw Refusal(layer, "the repeats go on for too long");
            // Runs from 0 at the first repeat to 1 at the last; a single repeat takes 0, which
            // avoids dividing zero by zero.
            const double progress = count > 1 ? double(i) / (count - 1) : 0;
            Setting own = setting;
            // A single number is a step for each repeat, so 2 gives 0, 2, 4. A list is spread over
            // all the repeats, so [0, 12] over five gives 0, 3, 6, 9, 12.
            own.semitones += climb.points.size() > 1 ? climb.At(progress) : climb.points[0] * i;
            // The roll is made even when `vary` is 0, so the number of rolls on this line does not
            // depend on it.
            own.semitones += vary * dice.Roll();
            Wave wave = Generate(layer, own);
            ApplyFilters(wave, layer, own);
            // Must follow the filters: `body` lengthens the wave, and the envelope has to span the
            // longer one and close its end.
            ApplyDynamics(wave, layer, own);
            wave.Normalise(float(volumes.At(progress) * (1 + 0.6 * scatter * dice.Roll())));
            all.Mix(wave, atSeconds, 1);
            atSeconds += every.At(progress) * (1 + scatter * dice.Roll()) / setting.speed;
        }
        return all;
    }

    Wave Generate(const Json& layer, const Setting& setting) {
        const auto named = [&](std::string_view key, auto make) { return ReadWords(layer[key], make); };
        const auto hz = [&](std::string_view key) {
            return NumberWithin(Require(layer, key), 1, kHighestHz) * setting.Ratio();
        };
        if (layer.Find("tone"))
            return named("tone", [&](const std::string& form) {
                return Tone(form, ReadContour(layer, setting), dice);
            });
        if (layer.Find("noise"))
            return named("noise", [&](const std::string& color) {
                return Noise(color, ReadSeconds(layer, 0.3, setting), dice);
            });
        if (layer.Find("strike"))
            return named("strike", [&](const std::string& material) {
                return Strike(material, hz("hz"), ReadSeconds(layer, 0.3, setting), dice);
            });
        if (layer.Find("call"))
            return named("call", [&](const std::string& sounds) {
                // The throat follows only the square root of the pitch ratio: a call an octave up
                // has it divided by about 1.41, not by 2.
                return Call(sounds, ReadContour(layer, setting),
                            NumberOr(layer, "throat", 1, 0.2, 4) / std::sqrt(setting.Ratio()),
                            NumberOr(layer, "breath", 0.08, 0, 1), dice);
            });
        if (layer.Find("bubble")) return Bubble(hz("bubble"), ReadSeconds(layer, 0.08, setting));
        if (layer.Find("pluck")) return Pluck(hz("pluck"), ReadSeconds(layer, 0.6, setting), dice);
        if (layer.Find("notes")) return PlayNotes(layer, setting);
        // The setting goes along, so pitch, climb and speed act on the used recipe too, and each
        // repeat cooks it anew.
        if (layer.Find("use")) return MixLayers(findRecipe(layer["use"]), setting);
        return MixLayers(layer["layers"], setting);
    }

    const RecipeFinder& findRecipe;
    Dice dice;
};

}  // namespace

Wave CookRecipe(const Json& recipe, const RecipeFinder& findRecipe) {
    const auto seed = unsigned(NumberOr(recipe, "seed", 1, 0, 1e9));
    Wave wave = Cook(findRecipe, seed).MixLayers(recipe, {});
    // Small speakers cannot play what lies below this, and it would use up the headroom.
    ApplyFilter(wave, Pass::High, {{35}}, 0.7);
    wave.TrimEnd();
    // `seed` and `loop` are read here, from the outermost recipe alone; inside a used recipe they
    // have no effect.
    if (const Json* loop = recipe.Find("loop")) wave.FoldIntoLoop(NumberWithin(*loop, 0.05, kLongestSeconds));
    return wave;
}

}  // namespace mibbo::bake
