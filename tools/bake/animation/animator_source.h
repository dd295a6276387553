#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bake/compiler.h"

namespace mibbo::bake::animation {

inline constexpr std::string_view kAnimatorsSuffix = ".animators.yaml";

/// One entry of an animators file, with the entries that it is `like` behind it.
class AnimatorSource final {
public:
    AnimatorSource(Job& job, std::string key, const Json& node, int depth = 0);

    /// The animator that `tail` means, seen from the file in which `reference` was written.
    static AnimatorSource Load(Job& job, const std::string& tail, const Json& reference, int depth = 0);

    /// The nearest of this and those behind it that has `name` in a section such as "clips"; or null.
    const AnimatorSource* OwnerOf(std::string_view section, std::string_view name) const;
    /// All names of a section, the inherited ones first.
    std::vector<std::string> Names(std::string_view section) const;
    /// An entry of a section. Refuses `reference` when there is none.
    const Json& Entry(std::string_view section, const std::string& name, const Json& reference) const;
    /// A setting of its own, else an inherited one, else null.
    const Json& Setting(std::string_view name) const;

    std::string key;
    const Json* node;
    std::shared_ptr<const AnimatorSource> base;
};

}  // namespace mibbo::bake::animation
