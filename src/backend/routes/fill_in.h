#pragma once

#include <string>
#include <string_view>

namespace mibbo::backend {

/// The text with `value` in place of every `mark`.
inline std::string FillIn(std::string text, std::string_view mark, std::string_view value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace mibbo::backend
