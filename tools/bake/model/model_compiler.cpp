/*
 * Connects model building to the bake: reads the .shapes sources into one library, then plans an
 * item for each model statement, whose job builds the model and writes it as GLB. All sources are
 * added before the first model is fingerprinted. The library and the mesher belong to a shared
 * workshop that each job keeps alive after planning has ended.
 */
#include <fmt/format.h>

#include <map>
#include <memory>

#include "bake/compiler.h"
#include "bake/model/glb_writer.h"
#include "bake/model/model_builder.h"

namespace mibbo::bake::shapes {
namespace {

/// What the jobs of one bake share.
struct Workshop {
    Library library;
    LumpMesher mesher;
};

Surroundings SurroundingsOf(Job& job) {
    auto findColor = [&job,
                      known = std::map<std::string, std::optional<Vec4>>()](std::string_view name) mutable {
        // A name that is not found is remembered too, as an empty value, so it is looked up only
        // once per job.
        const auto [entry, isNew] = known.try_emplace(std::string(name));
        if (!isNew) return entry->second;
        if (const auto color = job.FindColor(name)) entry->second = color->ToVec4();
        return entry->second;
    };
    const auto resolvePicture = [&job](const std::string& reference, const Statement& where) {
        const auto key = job.Find("picture", reference, where.script->folder);
        if (!key) where.Refuse(fmt::format("there is no picture '{}'", reference));
        // Ties the model to the picture as a dependency, once the key is known to exist.
        job.DependOn({"picture", *key});
        return *key;
    };
    return {std::move(findColor), resolvePicture};
}

class ModelCompiler final : public Compiler {
public:
    std::vector<std::string> Suffixes() const override { return {".shapes"}; }
    std::vector<std::string> Code() const override { return {"tools/bake/model"}; }

    void PlanTogether(const std::vector<const Source*>& sources, Plan& plan) const override {
        const auto workshop = std::make_shared<Workshop>();
        // Holds addresses of scripts while more are added, so the library must keep them in place.
        std::vector<std::pair<const Source*, const Script*>> scripts;
        for (const Source* source : sources) {
            try {
                scripts.emplace_back(source, &workshop->library.Add(source->path, source->Bytes()));
            } catch (const Refusal& refusal) {
                // A file that is refused is reported and left out, and the others are still
                // planned.
                plan.Report(refusal);
            }
        }
        for (const auto& [source, script] : scripts) {
            for (const Statement& definition : script->definitions) {
                if (definition.words[0] == "model") plan.Add(ItemFor(*source, definition, workshop));
            }
        }
    }

private:
    static Item ItemFor(const Source& source, const Statement& model,
                        const std::shared_ptr<Workshop>& workshop) {
        const AssetName asset{"model", model.script->KeyOf(model)};
        Item item{.source = &source, .assets = {asset}};
        workshop->library.Fingerprint(model, item.hash);
        // The model is held by reference into the library; the captured workshop keeps that
        // library alive until the job has run.
        item.run = [asset, &model, workshop](Job& job) {
            const BuiltModel built =
                BuildModel(workshop->library, model, SurroundingsOf(job), workshop->mesher);
            job.Write(asset, WriteGlb(built.nodes));
        };
        return item;
    }
};

MIBBO_REGISTER_COMPILER(ModelCompiler);

}  // namespace
}  // namespace mibbo::bake::shapes
