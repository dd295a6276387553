/*
 * Copies the text up to each dollar sign, asks the callback for a value when a name or bracket
 * follows, and goes on behind it. What the callback gives goes straight into the result and is not
 * scanned again, so a value that holds a dollar sign starts no further placeholder.
 */
#include "bake/placeholders.h"

#include <algorithm>
#include <cctype>

namespace mibbo::bake {
namespace {

/// Of the bracket that `text` starts with; 0 when there is none.
std::size_t ClosingBracket(std::string_view text) {
    // In `(a(b)c)d` the depth runs 1, 2, 1, 0 and the index is 6. A bracket that is never closed
    // gives 0 as well.
    int depth = 0;
    for (std::size_t index = 0; text.starts_with('(') && index < text.size(); ++index) {
        if (text[index] == '(') ++depth;
        if (text[index] == ')' && --depth == 0) return index;
    }
    return 0;
}

}  // namespace

std::string FillPlaceholders(std::string_view text,
                             const std::function<std::string(std::string_view)>& valueOf) {
    std::string filled;
    for (auto dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        filled += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (const auto closing = ClosingBracket(text); closing > 0) {
            filled += valueOf(text.substr(1, closing - 1));
            text.remove_prefix(closing + 1);
        } else if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) {
            const auto end = std::ranges::find_if(
                text, [](unsigned char letter) { return !std::isalnum(letter) && letter != '_'; });
            const std::string_view name(text.begin(), end);
            filled += valueOf(name);
            text.remove_prefix(name.size());
        } else {
            // The dollar sign in `$5` or before an unclosed bracket stays as it is.
            filled += '$';
            if (text.starts_with('$')) text.remove_prefix(1);
        }
    }
    return filled += text;
}

}  // namespace mibbo::bake
