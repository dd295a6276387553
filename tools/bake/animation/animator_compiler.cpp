/*
 * Bakes each entry of an animators file into one animator asset and one asset for each of its
 * clips. PlanSource makes an item per entry that names the assets it will yield; when the item
 * runs, Bake reads the entry and writes them.
 */
#include "bake/animation/animator_source.h"
#include "bake/animation/clip_reader.h"
#include "bake/animation/machine_reader.h"
#include "bake/compiler.h"

namespace mibbo::bake::animation {
namespace {

/// Each entry of a file is an animator, "folder/name", and its clips, "folder/name/clip".
class AnimatorCompiler final : public Compiler {
public:
    std::vector<std::string> Suffixes() const override { return {std::string(kAnimatorsSuffix)}; }
    std::vector<std::string> Code() const override {
        return {"tools/bake/animation", "src/engine/animation/ease.cpp"};
    }

    void PlanSource(const Source& source, Plan& plan) const override {
        for (const auto& member : source.Yaml().Members()) {
            const std::string key = source.KeyOf(member.first);
            const Json& node = member.second;

            Item item{.source = &source, .assets = {{"animator", key}}};
            // Bake walks this same section, so what it writes matches what is listed here.
            // Inherited clips are left to the entry that defines them.
            for (const auto& [name, clip] : node["clips"].Members())
                item.assets.push_back({"clip", key + "/" + name});
            // The whole text, since clips remember their lines for the checks that scenes make.
            item.hash.Add(source.Bytes());
            // The node is a reference into the source's parsed text, which must outlive the run;
            // the key is copied because it is local to this loop.
            item.run = [key, &node](Job& job) { Bake(job, key, node); };
            plan.Add(std::move(item));
        }
    }

private:
    static void Bake(Job& job, const std::string& key, const Json& node) {
        const AnimatorSource animator(job, key, node);
        for (const auto& [name, clip] : node["clips"].Members()) {
            const Motion motion = ReadClip(job, animator, name);
            job.Write({"clip", key + "/" + name}, motion.ToJson().Dump());
        }
        job.Write({"animator", key}, ReadMachine(job, animator).Dump());
    }
};

}  // namespace

MIBBO_REGISTER_COMPILER(AnimatorCompiler);

}  // namespace mibbo::bake::animation
