/*
 * Turns files of scores and recipes into one planned asset for each name in them, and plans a
 * check for each recording. Planning reads the maps and queues closures; the sounds themselves are
 * made when a job runs them. There a recording with the asset's key is preferred to the written
 * score or recipe, and whichever was chosen goes through the same silence check and mastering
 * before it is written.
 */
#include "bake/compiler.h"
#include "bake/sound/mastering.h"
#include "bake/sound/reading.h"
#include "bake/sound/recipe.h"
#include "bake/sound/recording.h"
#include "bake/sound/score.h"

namespace mibbo::bake {
namespace {

constexpr std::string_view kScoresSuffix = ".music.yaml";
constexpr std::string_view kRecipesSuffix = ".sounds.yaml";

// Splits the located key into folder and name, then searches the recipe files of that folder
// alone: "farm/cow" is looked up as "cow" in the files of "farm". Music has a key of the same kind
// but stands in no recipe file, so it ends at the refusal. The result points into its source.
const Json& FindRecipe(Job& job, const Json& reference) {
    const std::filesystem::path key = job.Locate(kSoundKind, reference);
    for (const Source* source : job.Sources(kRecipesSuffix)) {
        if (source->folder != key.parent_path()) continue;
        if (const Json* recipe = source->Yaml().Find(key.filename().string())) return *recipe;
    }
    throw Refusal(reference, "only an effect can be used in a recipe");
}

/// Music and effects. Both kinds of file are maps from a name to what makes that sound.
class SoundCompiler final : public Compiler {
public:
    std::vector<std::string> Suffixes() const override {
        std::vector<std::string> suffixes{std::string(kScoresSuffix), std::string(kRecipesSuffix)};
        for (const std::string_view suffix : kRecordingSuffixes) suffixes.emplace_back(suffix);
        return suffixes;
    }

    std::vector<std::string> Code() const override { return {"tools/bake/sound"}; }

    void PlanSource(const Source& source, Plan& plan) const override {
        if (source.path.ends_with(kScoresSuffix)) return PlanSounds(source, SoundKind::Music, plan);
        if (source.path.ends_with(kRecipesSuffix)) return PlanSounds(source, SoundKind::Effect, plan);
        PlanRecordingCheck(source, plan);
    }

private:
    /// A misspelt recording would otherwise just never be heard.
    static void PlanRecordingCheck(const Source& source, Plan& plan) {
        Item item;
        item.run = [&source](Job& job) {
            // Finding some sound by this name is not enough: the key found must equal the
            // recording's own.
            if (job.Find(kSoundKind, source.Key(), source.folder) != source.Key())
                throw Refusal(source.path, 0, "there is no sound of this name for it to replace");
        };
        item.source = &source;
        plan.Add(std::move(item));
    }

    static void PlanSounds(const Source& source, SoundKind kind, Plan& plan) {
        if (!source.Yaml().IsObject()) throw Refusal(source.path, 0, "expected a map of names");
        for (const auto& [name, node] : source.Yaml().Members()) {
            const AssetName asset{kSoundKind, source.KeyOf(name)};
            // `node` is captured by reference, so its source must outlive the plan; `asset` and
            // `kind` are copies.
            plan.Add(source, asset, node, [asset, kind, &node](Job& job) {
                std::optional<Wave> wave = FindRecording(job, asset.key);
                if (!wave) wave = Make(node, kind, job);
                // The peak is 0 for a wave of zeros and for one without samples, so this refuses
                // both.
                if (wave->Peak() == 0) throw Refusal(node, "the sound is silent");
                // "level" is read from the node even when a recording took the place of what the
                // node describes.
                job.Write(asset, Master(std::move(*wave), kind, NumberOr(node, "level", 0, -40, 12)));
            });
        }
    }

    static Wave Make(const Json& node, SoundKind kind, Job& job) {
        if (kind == SoundKind::Music) return PerformScore(node);
        return CookRecipe(node, [&](const Json& use) -> const Json& { return FindRecipe(job, use); });
    }
};

MIBBO_REGISTER_COMPILER(SoundCompiler);

}  // namespace
}  // namespace mibbo::bake
