#include "bake/placeholders.h"

#include <algorithm>
#include <cctype>

namespace mibbo::bake {

std::string FillPlaceholders(std::string_view text,
                             const std::function<std::string(std::string_view)>& valueOf) {
    std::string filled;
    for (auto dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        filled += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (const auto brace = text.find('}'); text.starts_with('{') && brace != std::string_view::npos) {
            filled += valueOf(text.substr(1, brace - 1));
            text.remove_prefix(brace + 1);
        } else if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) {
            const auto end = std::ranges::find_if(
                text, [](unsigned char letter) { return !std::isalnum(letter) && letter != '_'; });
            const std::string_view name(text.begin(), end);
            filled += valueOf(name);
            text.remove_prefix(name.size());
        } else {
            filled += '$';
            if (text.starts_with('$')) text.remove_prefix(1);
        }
    }
    return filled += text;
}

}  // namespace mibbo::bake
