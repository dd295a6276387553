#pragma once

// Layers are names. Each gets a number when it is first mentioned; "Default" is 0. There can be 64.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace mibbo {

namespace Layers {

int Of(std::string_view name);
std::string NameOf(int layer);

}  // namespace Layers

/// In content: a name, a list of names, `all`, or `{except: names}`.
struct LayerMask {
    std::uint64_t bits = ~0ULL;

    static LayerMask All() { return {}; }
    static LayerMask None() { return {0}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask Except(std::initializer_list<std::string_view> names) { return {~Of(names).bits}; }
    static LayerMask FromJson(const Json& data);
    Json ToJson() const;

    bool Contains(int layer) const { return (bits >> layer) & 1; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace mibbo
