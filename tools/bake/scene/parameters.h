#pragma once

#include <map>
#include <string>

#include "engine/core/json.h"

namespace mibbo::bake {

/// The values that `$name` and `$(formula)` stand for at some place in a source.
class Parameters final {
public:
    void Set(const std::string& name, Json value) { values[name] = std::move(value); }

    /// A text that is one placeholder and no more becomes its value, of whatever type, still
    /// knowing where it was written. Within a longer text, the value is spelled out.
    Json Fill(const Json& node) const;
    std::string FillText(std::string_view text, const Json& where) const;

private:
    Json ValueOf(std::string_view placeholder, const Json& where) const;
    const Json& Named(std::string_view name) const;

    std::map<std::string, Json, std::less<>> values;
};

}  // namespace mibbo::bake
