#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace mibbo::bake {

/// A row of a table of words that a source may use.
template <class T>
struct Named {
    std::string_view name;
    T value;
};

/// The value of the row called `name`. Throws, listing the names there are, if there is none.
template <class T, size_t N>
const T& Lookup(const Named<T> (&table)[N], std::string_view name, std::string_view what) {
    std::string known;
    for (const Named<T>& row : table) {
        if (row.name == name) return row.value;
        known.append(known.empty() ? "" : ", ").append(row.name);
    }
    throw std::invalid_argument("unknown " + std::string(what) + " '" + std::string(name) +
                                "' (there are: " + known + ")");
}

}  // namespace mibbo::bake
