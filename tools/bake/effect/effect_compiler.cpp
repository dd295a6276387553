/*
 * Bakes each member of an effects source into an asset of its own, as JSON with its references
 * resolved. Planning adds one item per named effect. Its job checks the keys, turns pictures and
 * colours into lists of resolved values, and has the engine parse the result before anything is
 * written.
 */
#include "bake/compiler.h"
#include "engine/particles/effect.h"

namespace mibbo::bake {
namespace {

/// Replaces a key that holds one value or a list by the list of what `resolve` makes of each.
template <class Resolve>
void ResolveEach(Json& emitter, std::string_view key, Resolve resolve) {
    const Json* written = emitter.Find(key);
    if (!written) return;
    if (written->IsArray() && written->Size() == 0) throw Refusal(*written, "expected at least one");
    Json resolved = Json::Array{};
    // The new list takes over the old value's place in the source, so later refusals can still
    // point there.
    resolved.SetWhere(written->Where());
    // A lone value is treated as a list of one, so "coral" and ["coral"] bake alike.
    for (const Json& item : written->IsArray() ? written->Items() : Json::Array{*written}) {
        resolved.Append(resolve(item));
    }
    // Set comes last, because `written` points into the emitter and is read until here.
    emitter.Set(key, std::move(resolved));
}

// Takes a copy, since it edits the tree in place and the source's parsed tree is shared.
std::string BakeEffect(Job& job, Json effect) {
    CheckKeys(effect, {"duration", "loop", "space", "emitters"});
    Require(effect, "emitters");
    for (Json& emitter : effect.Find("emitters")->Items()) {
        CheckKeys(emitter, {"picture", "additive", "facing",   "stretch", "delay",  "burst",   "every",
                            "rate",    "trail",    "life",     "at",      "sphere", "circle",  "disc",
                            "box",     "even",     "speed",    "toward",  "spread", "gravity", "drag",
                            "swirl",   "sway",     "swayRate", "size",    "turn",   "spin",    "rock",
                            "tumble",  "color",    "grow",     "fade",    "tint"});
        Require(emitter, "picture");
        // Resolve rather than Locate, so that the picture also becomes a dependency and is loaded
        // with the effect.
        ResolveEach(emitter, "picture", [&job](const Json& name) { return job.Resolve("picture", name); });
        const auto toHex = [&job](const Json& color) { return job.ReadColor(color).ToHex(); };
        ResolveEach(emitter, "color", toHex);
        ResolveEach(emitter, "tint", toHex);
    }
    Effect::FromJson(effect);  // Refuses now what loading would.
    return effect.Dump();
}

class EffectCompiler final : public Compiler {
public:
    std::vector<std::string> Suffixes() const override { return {".effects.yaml"}; }
    std::vector<std::string> Code() const override {
        // The engine's parser is listed because it decides what gets refused.
        return {"tools/bake/effect", "src/engine/particles/effect.cpp"};
    }

    void PlanSource(const Source& source, Plan& plan) const override {
        for (const auto& [name, node] : source.Yaml().Members()) {
            const AssetName asset{std::string(Effect::kKind), source.KeyOf(name)};
            plan.Add(source, asset, node,
                     [asset, &node](Job& job) { job.Write(asset, BakeEffect(job, node)); });
        }
    }
};

MIBBO_REGISTER_COMPILER(EffectCompiler);

}  // namespace
}  // namespace mibbo::bake
