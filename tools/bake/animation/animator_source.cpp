/*
 * Resolves an animator that may be like another one. Construction follows the chain of bases to
 * its end, and lookups then go from the entry itself back through that chain, so the nearest
 * definition wins.
 */
#include "bake/animation/animator_source.h"

#include <fmt/format.h>

#include <algorithm>

namespace mibbo::bake::animation {

AnimatorSource::AnimatorSource(Job& job, std::string key, const Json& node, int depth)
    : key(std::move(key)), node(&node) {
    CheckKeys(node, {"like", "poses", "clips", "follow", "start", "then", "fade", "parameters", "states",
                     "transitions"});
    const Json* like = node.Find("like");
    if (!like) return;
    constexpr int kDeepest = 16;
    // Depth grows by one with each base, so a circle is refused at depth 17 instead of recursing
    // without end.
    if (depth > kDeepest) throw Refusal(*like, "these animators are like each other in a circle");
    base = std::make_shared<AnimatorSource>(Load(job, like->AsString(), *like, depth + 1));
}

AnimatorSource AnimatorSource::Load(Job& job, const std::string& tail, const Json& reference, int depth) {
    if (const auto key = job.Find("animator", tail, FolderOf(reference))) {
        const std::string name = key->substr(key->rfind('/') + 1);
        for (const Source* source : job.Sources(kAnimatorsSuffix)) {
            if (source->KeyOf(name) != *key) continue;
            // A matching key does not prove that this file has the entry, so when the lookup gives
            // null the search goes on.
            const Json* node = job.FindSource(source->path)->Yaml().Find(name);
            if (node) return {job, *key, *node, depth};
        }
    }
    throw Refusal(reference, fmt::format("there is no animator '{}'", tail));
}

const AnimatorSource* AnimatorSource::OwnerOf(std::string_view section, std::string_view name) const {
    if ((*node)[section].Has(name)) return this;
    return base ? base->OwnerOf(section, name) : nullptr;
}

std::vector<std::string> AnimatorSource::Names(std::string_view section) const {
    // Starting from the base keeps an overridden name in its inherited place: own names run and
    // jump over a base with idle and run give idle, run, jump.
    std::vector<std::string> names = base ? base->Names(section) : std::vector<std::string>();
    for (const auto& [name, entry] : (*node)[section].Members()) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    return names;
}

const Json& AnimatorSource::Entry(std::string_view section, const std::string& name,
                                  const Json& reference) const {
    // The owner's entry is returned whole; nothing is merged in from an entry of the same name
    // further back.
    if (const AnimatorSource* owner = OwnerOf(section, name)) return (*owner->node)[section][name];
    throw Refusal(reference, fmt::format("'{}' is not among the {} of '{}'{}", name, section, key,
                                         Suggestion(name, Names(section))));
}

const Json& AnimatorSource::Setting(std::string_view name) const {
    // The last base answers even when it lacks the setting, which ends the search with null.
    return node->Has(name) || !base ? (*node)[name] : base->Setting(name);
}

}  // namespace mibbo::bake::animation
