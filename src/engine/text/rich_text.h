#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mibbo {

/// Characters, each with the style that the tags around it give.
struct StyledText {
    struct Style {
        std::optional<Color> color;
        float scale = 1;
    };

    static StyledText Plain(std::string_view text);
    /// Obeys `<color=red>`, `<color=#rrggbb>` and `<size=80%>`, which nest, and their closing tags.
    /// Anything else in angle brackets stays as it stands.
    static StyledText FromMarkup(std::string_view text);

    std::u32string characters;
    std::vector<Style> styles;
};

}  // namespace mibbo
