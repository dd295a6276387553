/*
 * Plans the baking of scenes and templates, which are taken together because any of them may place
 * a template from another source. PlanTogether fills one shared table of templates, and the jobs
 * it adds expand their own node with the help of that table. The table is whole only when the loop
 * over the sources has ended, so no job may run before then. CheckAndWrite is the common end of
 * scenes and of templates that are not fragments.
 */
#include "bake/compiler.h"
#include "bake/scene/checking_reader.h"
#include "bake/scene/expander.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/template.h"

namespace mibbo::bake {
namespace {

// The same reader goes through building, checking and rewriting. The dump comes after Rewrite, so
// that the asset holds the rewritten data.
void CheckAndWrite(const AssetName& asset, const DraftObject& draft, Job& job) {
    Json data = draft.ToJson();
    CheckingReader reader(job);
    ObjectBuilder::BuildAndCheck(data, reader);
    reader.CheckDestinations(data);
    reader.Rewrite(data);
    job.Write(asset, data.Dump());
}

class SceneCompiler final : public Compiler {
public:
    std::vector<std::string> Suffixes() const override {
        return {".scene.yaml", ".template.yaml", ".templates.yaml"};
    }
    /// Any component's description may have changed.
    std::vector<std::string> Code() const override { return {}; }

    /// Only parses, which is worth doing in parallel.
    void PlanSource(const Source& source, Plan& /*plan*/) const override { source.Yaml(); }

    void PlanTogether(const std::vector<const Source*>& sources, Plan& plan) const override {
        // Each job that expands something holds a share of the table, which therefore outlives
        // this call.
        const auto templates = std::make_shared<TemplateSources>();
        for (const Source* source : sources) {
            // An error ends the planning of its own source only. What was added before it stays in
            // the plan, and the next source still gets its turn.
            try {
                if (source->path.ends_with(".scene.yaml")) {
                    PlanScene(*source, templates, plan);
                } else if (source->path.ends_with(".template.yaml")) {
                    PlanTemplate(*source, source->Key(), source->Yaml(), templates, plan);
                } else {
                    // Each member of such a file is a template of its own, with a key made from
                    // its name.
                    for (const auto& [name, node] : source->Yaml().Members()) {
                        PlanTemplate(*source, source->KeyOf(name), node, templates, plan);
                    }
                }
            } catch (const DataError& error) {
                plan.Report(error);
            }
        }
    }

private:
    static void PlanScene(const Source& source, const std::shared_ptr<TemplateSources>& templates,
                          Plan& plan) {
        const AssetName asset{std::string(SceneData::kKind), source.Key()};
        // The job keeps a reference to the source, which must stay alive until the job has run.
        plan.Add({.source = &source,
                  .assets = {asset},
                  .hash = Hash().Add(source.Yaml()),
                  .onMainThread = true,
                  .run = [&source, asset, templates](Job& job) {
                      CheckAndWrite(asset, Expander(*templates, job).Scene(source.Yaml(), source.name), job);
                  }});
    }

    static void PlanTemplate(const Source& source, const std::string& key, const Json& node,
                             const std::shared_ptr<TemplateSources>& templates, Plan& plan) {
        // The table points at the node instead of copying it, so the parsed sources must stay
        // where they are. This happens before the test for a fragment, because fragments too are
        // looked up when something places them.
        templates->emplace(key, &node);
        const AssetName asset{std::string(Template::kKind), key};
        // A fragment is checked wherever it is placed. Here it only gets a key, and is not delivered.
        if (node["fragment"].BoolOr(false)) {
            // The asset is \"{}\" whatever the fragment contains, so a constant is enough for the
            // hash.
            plan.Add({.source = &source,
                      .assets = {asset},
                      .hash = Hash().Add("fragment"),
                      .delivered = false,
                      .run = [asset](Job& job) { job.Write(asset, "{}"); }});
            return;
        }
        plan.Add({.source = &source,
                  .assets = {asset},
                  .onMainThread = true,
                  .run = [&node, asset, templates](Job& job) {
                      CheckAndWrite(asset, Expander(*templates, job).Instance(asset.key, {}, node), job);
                  }});
    }
};

}  // namespace

MIBBO_REGISTER_COMPILER(SceneCompiler);

}  // namespace mibbo::bake
