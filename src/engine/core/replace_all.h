#pragma once

#include <string>
#include <string_view>

namespace mibbo {

/// One pass from left to right. `from` must not be empty.
inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace mibbo
