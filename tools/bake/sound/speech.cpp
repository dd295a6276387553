/*
 * Speaks lines by running Festival for English and espeak-ng for the other languages, each leaving
 * WAV files named by the index of the utterance. Speak reads these back in the same order, trims
 * them and resamples them to one rate. Pace and pitch are tied together: the runners divide the
 * pace by PlaybackSpeed and Speak plays the result faster by that same factor, so a change to one
 * side has to be made on the other.
 */
#include "bake/sound/speech.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/files.h"
#include "bake/process.h"
#include "bake/sound/mastering.h"
#include "bake/sound/named.h"
#include "engine/text/terms.h"

namespace mibbo::bake {
namespace {

constexpr int kVoiceRateHz = 24000;
// The speed asked for at a pace of 1, before the correction for playback speed.
constexpr double kEspeakWordsPerMinute = 160;

/// English is Festival's.
constexpr Named<std::string_view> kEspeakVoices[] = {
    {"ko", "ko"}, {"ja", "ja"}, {"es", "es-419"}, {"pt", "pt-br"}, {"zh", "cmn-latn-pinyin"}};
static_assert(Terms::AreLanguages(kEspeakVoices, &Named<std::string_view>::name) &&
                  std::size(kEspeakVoices) + 1 == Terms::kLanguages.size() &&
                  std::ranges::none_of(kEspeakVoices,
                                       [](const auto& voice) { return voice.name == Terms::kEnglish.code; }),
              "every language of Terms::kLanguages but English needs a voice here");

/// Speech is made slower than wanted and then played faster. That shortens the throat along with
/// raising the pitch, which is what makes a child's voice of a grown-up's.
double PlaybackSpeed(std::string_view language, const Speaker& speaker) {
    // espeak-ng sets its own pitch, and turns shrill if its throat is shortened as much.
    return SemitonesToRatio(speaker.pitchSemitones * (language == Terms::kEnglish.code ? 1 : 0.35));
}

// The runners write under these names and Speak reads by them, so the index is all that links a
// file to its utterance.
std::string WaveName(size_t index) {
    return fmt::format("{}.wav", index);
}

// A quote or backslash in the text gets a backslash before it; a bare quote would end the Scheme
// string in the middle of the line.
std::string QuoteForScheme(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

void RunFestival(std::span<const Utterance> utterances, const std::filesystem::path& folder) {
    // `usual` keeps the voice's own parameters. Each line puts its rate in front of that saved
    // list, not of the previous line's, so rates do not pile up.
    std::string script = "(voice_cmu_us_slt_arctic_hts)\n(set! usual hts_engine_params)\n";
    for (size_t i = 0; i < utterances.size(); ++i) {
        const auto& [text, speaker] = utterances[i];
        script += fmt::format(
            "(set! hts_engine_params (cons '(\"-r\" {:.4f}) usual))\n"
            "(utt.save.wave (SynthText {}) \"{}\" 'riff)\n",
            speaker.pace / PlaybackSpeed(Terms::kEnglish.code, speaker), QuoteForScheme(text), WaveName(i));
    }
    // The script and the waves go by bare file names, which count on Festival running inside
    // `folder`.
    WriteOutputFile(folder / "lines.scm", script);
    RunProgram({"festival", "--heap", "1000000", "--batch", "lines.scm"}, folder);
}

void RunEspeak(std::string_view language, std::span<const Utterance> utterances,
               const std::filesystem::path& folder) {
    const std::string_view voice = Lookup(kEspeakVoices, language, "language");
    for (size_t i = 0; i < utterances.size(); ++i) {
        const auto& [text, speaker] = utterances[i];
        // At 12 semitones the share of 0.35 leaves 4.2, a playback speed of about 1.27. A pace of
        // 1 is then spoken at about 0.78, or 126 words per minute, and regains its pace when
        // played faster.
        const double pace = speaker.pace / PlaybackSpeed(language, speaker);
        // The "--" ends the options, so a text that starts with a dash is still read as text.
        RunProgram(
            {"espeak-ng", "-b", "1", "-a", "70", "-v", fmt::format("{}+{}", voice, speaker.espeakVariant),
             "-p", std::to_string(speaker.espeakPitch), "-s",
             std::to_string(std::lround(kEspeakWordsPerMinute * pace)), "-w", WaveName(i), "--", text},
            folder);
    }
}

}  // namespace

void CheckSpeakable(std::string_view language, std::string_view text) {
    const auto hasByte = [&](unsigned char least, unsigned char most) {
        return std::ranges::any_of(text, [&](unsigned char c) { return c >= least && c <= most; });
    };
    // Something must be a digit, a letter or a byte beyond ASCII: "?!" alone is refused.
    if (!hasByte('0', '9') && !hasByte('A', 'Z') && !hasByte('a', 'z') && !hasByte(0x80, 0xff))
        throw std::invalid_argument("the line has nothing to say");
    if (language == Terms::kEnglish.code && hasByte(0x80, 0xff))
        throw std::invalid_argument("write English lines in plain ASCII, quotes and dashes too");
    // In UTF-8, the Han characters are those that start with these bytes.
    if (hasByte(0xe4, 0xe9))
        throw std::invalid_argument(
            "Han characters cannot be spoken: write Japanese in kana, and "
            "Chinese in pinyin with tone numbers (ni3 hao3)");
}

std::vector<Wave> Speak(std::string_view language, std::span<const Utterance> utterances,
                        const std::filesystem::path& folder) {
    if (language == Terms::kEnglish.code)
        RunFestival(utterances, folder);
    else
        RunEspeak(language, utterances, folder);
    std::vector<Wave> waves;
    for (size_t i = 0; i < utterances.size(); ++i) {
        Wave wave = DecodeWave(ReadWholeFile(folder / WaveName(i)).value_or(""));
        wave.TrimStart();
        wave.TrimEnd();
        // The same speed that slowed the speech is undone here: at a speed of 2 the wave comes out
        // half as long and an octave higher.
        waves.push_back(Resample(wave, kVoiceRateHz, PlaybackSpeed(language, utterances[i].speaker)));
    }
    return waves;
}

}  // namespace mibbo::bake
