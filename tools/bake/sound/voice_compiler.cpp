/*
 * Bakes spoken lines, one asset for each language that a line is written in. Planning checks each
 * line, gathers its texts into batches by language and makes each batch one item, so that a single
 * call of Speak serves many lines. When a batch runs, speakers are looked up among the presets,
 * the texts are spoken, recordings take the place of speech where there are any, and the results
 * are mastered. A faulty line is reported and left out while the rest are still planned.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>

#include "bake/compiler.h"
#include "bake/sound/mastering.h"
#include "bake/sound/reading.h"
#include "bake/sound/recording.h"
#include "bake/sound/speech.h"
#include "engine/text/terms.h"

namespace mibbo::bake {
namespace {

constexpr std::string_view kSpeakersPath = "sounds/speakers.yaml";
/// Enough to spread the start of the synthesiser, and few enough that one edit is baked at once.
constexpr size_t kLinesPerBatch = 24;

/// A line in one language. The nodes belong to its source.
struct Take {
    AssetName asset;
    const Json* line;
    // The line's own speaker, or else the one that the file names for all its lines.
    const Json* speaker;
};

void CheckLine(const Json& line) {
    // Apart from the language codes and these four keys a line may hold nothing, so a misspelt key
    // is caught here.
    std::vector<std::string_view> keys;
    for (const Terms::LanguageInfo& language : Terms::kLanguages) keys.push_back(language.code);
    keys.insert(keys.end(), {"speaker", "pitch", "pace", "only"});
    CheckKeys(line, keys);
    const Json* only = line.Find("only");
    // "only" names a language, and the line must have a text in it. It also lifts the demand for
    // the required languages below.
    if (only) Require(line, WordsOf(*only));
    for (const Terms::LanguageInfo& language : Terms::kLanguages) {
        if (const Json* text = line.Find(language.code))
            ReadWords(*text, [&](const std::string& words) { CheckSpeakable(language.code, words); });
        else if (!only && language.required)
            throw Refusal(line, fmt::format("the line is missing in '{}'", language.code));
    }
}

// Merges the speaker's preset with what the line itself asks for.
Speaker ReadSpeaker(const Take& take, Job& job) {
    const Source* presets = job.FindSource(kSpeakersPath);
    const Json* preset = presets ? presets->Yaml().Find(WordsOf(*take.speaker)) : nullptr;
    if (!preset) throw Refusal(*take.speaker, fmt::format("no such speaker in {}", kSpeakersPath));
    CheckKeys(*preset, {"pitch", "pace", "espeakVariant", "espeakPitch"});
    // Pitches add up and paces multiply: a preset of 4 semitones and pace 1.2 with a line of 2 and
    // 1.5 gives 6 and 1.8. Since each part has its own limits, the sums stay within -18 to 18 and
    // the products within 0.25 to 4.
    return {NumberOr(*preset, "pitch", 0, -12, 12) + NumberOr(*take.line, "pitch", 0, -6, 6),
            NumberOr(*preset, "pace", 1, 0.5, 2) * NumberOr(*take.line, "pace", 1, 0.5, 2),
            WordsOf(Require(*preset, "espeakVariant")), int(NumberOr(*preset, "espeakPitch", 50, 0, 99))};
}

void BakeBatch(std::string_view language, const std::vector<Take>& takes, Job& job) {
    std::vector<Utterance> utterances;
    for (const Take& take : takes)
        utterances.push_back({WordsOf((*take.line)[language]), ReadSpeaker(take, job)});
    // The waves come back in the order of the utterances, so index i means the same line in
    // `takes` and `spoken`. Lines with a recording are spoken too, which keeps the two in step.
    const std::vector<Wave> spoken = Speak(language, utterances, job.ScratchFolder());
    for (size_t i = 0; i < takes.size(); ++i) {
        Wave wave = FindRecording(job, takes[i].asset.key).value_or(spoken[i]);
        if (wave.Peak() == 0) throw Refusal((*takes[i].line)[language], "the line came out silent");
        job.Write(takes[i].asset, Master(std::move(wave), SoundKind::Voice));
    }
}

void PlanBatch(const Source& source, std::string_view language, std::vector<Take> takes, Plan& plan) {
    Item item;
    item.source = &source;
    for (const Take& take : takes) {
        item.assets.push_back(take.asset);
        // The whole line is hashed, with its texts in other languages, so an edit to one language
        // changes the hash of the line's other batches as well.
        item.hash.Add(*take.line).Add(*take.speaker);
    }
    // The takes move into the closure only after the loop has read them. They hold pointers into
    // the source, which must therefore live until the item has run.
    item.run = [language, takes = std::move(takes)](Job& job) { BakeBatch(language, takes, job); };
    plan.Add(std::move(item));
}

class VoiceCompiler final : public Compiler {
public:
    std::vector<std::string> Suffixes() const override { return {".voices.yaml", "speakers.yaml"}; }
    std::vector<std::string> Code() const override { return {"tools/bake/sound"}; }

    void PlanSource(const Source& source, Plan& plan) const override {
        // The presets are claimed as a source so that ReadSpeaker can find them, but they make no
        // sound of their own.
        if (source.path == kSpeakersPath) return;
        // Needed even if each line names its own speaker. It stands outside the try below, so a
        // file without it is refused as a whole.
        const Json& usualSpeaker = Require(source.Yaml(), "speaker");
        std::map<std::string_view, std::vector<Take>> batches;
        for (const auto& [name, line] : source.Yaml().Members()) {
            if (name == "speaker") continue;
            try {
                CheckLine(line);
            } catch (const Refusal& refusal) {
                plan.Report(refusal);
                continue;
            }
            const Json* ownSpeaker = line.Find("speaker");
            for (const std::string_view language :
                 Terms::kLanguages | std::views::transform(&Terms::LanguageInfo::code)) {
                if (!line.Find(language)) continue;
                std::vector<Take>& batch = batches[language];
                // The language becomes part of the name: the line "hello" in "ko" is baked as
                // "hello_ko".
                batch.push_back({{kSoundKind, source.KeyOf(fmt::format("{}_{}", name, language))},
                                 &line,
                                 ownSpeaker ? ownSpeaker : &usualSpeaker});
                // A full batch is planned at once, and the exchange leaves an empty one in the map
                // for the lines that follow. 50 lines in a language make batches of 24, 24 and 2.
                if (batch.size() == kLinesPerBatch)
                    PlanBatch(source, language, std::exchange(batch, {}), plan);
            }
        }
        for (auto& [language, batch] : batches) {
            // With exactly 24 or 48 lines the last batch has already been planned, and what is
            // left is empty.
            if (!batch.empty()) PlanBatch(source, language, std::move(batch), plan);
        }
    }
};

MIBBO_REGISTER_COMPILER(VoiceCompiler);

}  // namespace
}  // namespace mibbo::bake
