/*
 * Turns what a source wrote into colours and full asset keys, and refuses bad input at the node
 * that holds it. Resolve builds on Locate, which searches with the virtual Find and turns to Keys
 * only to suggest a near name.
 */
#include "bake/compiler.h"

#include <fmt/format.h>

namespace mibbo::bake {

Color Content::ReadColor(const Json& node) {
    if (node.IsString()) {
        if (const auto color = FindColor(node.AsString())) return *color;
        node.Refuse(fmt::format("'{}' is not a colour of the palette", node.AsString()));
    }
    if (!node.IsArray() || node.Size() < 3 || node.Size() > 4) {
        node.Refuse("expected a colour: a name, \"#rrggbb\" in quotes, or [r, g, b]");
    }
    return {node.At(0).AsFloat(), node.At(1).AsFloat(), node.At(2).AsFloat(),
            node.Size() == 4 ? node.At(3).AsFloat() : 1};
}

std::string Job::Locate(std::string_view kind, const Json& reference) {
    const std::string& tail = reference.AsString();
    std::optional<std::string> key;
    try {
        key = Find(kind, tail, FolderOf(reference));
    } catch (const std::runtime_error& ambiguity) {
        // Raised again at the reference, so that the refusal carries the place where the name was
        // written.
        reference.Refuse(ambiguity.what());
    }
    if (key) return *key;

    auto names = Keys(kind);
    // Keeps what follows the last slash: "rooms/kitchen/toaster" becomes "toaster". Without a
    // slash, npos + 1 wraps to 0 and nothing is erased.
    for (auto& name : names) name.erase(0, name.rfind('/') + 1);
    reference.Refuse(fmt::format("there is no {} '{}'{}", kind, tail,
                                 Suggestion(tail.substr(tail.rfind('/') + 1), names)));
}

std::string Job::Resolve(std::string_view kind, const Json& reference) {
    auto key = Locate(kind, reference);
    DependOn({std::string(kind), key});
    return key;
}

void Plan::Add(const Source& source, AssetName asset, const Json& node, std::function<void(Job&)> run) {
    Item item;
    item.source = &source;
    item.assets = {std::move(asset)};
    item.hash.Add(node);
    item.run = std::move(run);
    Add(std::move(item));
}

std::vector<std::unique_ptr<Compiler>>& Compilers() {
    // Made on the first call, because compilers register from static initialisers in other files,
    // whose order is not fixed.
    static std::vector<std::unique_ptr<Compiler>> compilers;
    return compilers;
}

}  // namespace mibbo::bake
