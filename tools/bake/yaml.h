// Reading sources, and refusing them with file and line.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace mibbo::bake {

/// A mistake in a source, as `Json::Refuse` also throws: "rooms/hall.scene.yaml:12: message".
class Refusal final : public DataError {
public:
    Refusal(const Json& where, std::string_view message);
    /// `path` is under content/; line 0 means the whole file.
    Refusal(std::string_view path, int line, std::string_view message);
};

/// Every node knows `path` (under content/) and its line. Unquoted true, false, null, ~ and numbers
/// are typed, all else is text. Anchors, aliases and `<<` merges work; a repeated key is refused.
Json ParseYaml(std::string_view text, std::string_view path);

/// Refuses anything but a map whose keys are all among `allowed`.
void CheckKeys(const Json& map, std::span<const std::string_view> allowed);
void CheckKeys(const Json& map, std::initializer_list<std::string_view> allowed);

/// The member `key` of a map, which is refused without it.
const Json& Require(const Json& map, std::string_view key);

/// "; did you mean 'x'?" when one of `known` is close to `word`, else nothing.
std::string Suggestion(std::string_view word, std::span<const std::string> known);

/// The folder under content/ of the file in which a node was written.
std::string FolderOf(const Json& node);

}  // namespace mibbo::bake
