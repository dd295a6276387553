#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace mibbo::bake {

/// Replaces each `$name` and `$(anything)` by what `valueOf` gives for it. `$$` is a plain `$`.
std::string FillPlaceholders(std::string_view text,
                             const std::function<std::string(std::string_view)>& valueOf);

}  // namespace mibbo::bake
