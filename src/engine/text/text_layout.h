#pragma once

// Sets a text in lines, breaking them where the readers of each script expect: Latin at spaces and after
// hyphens, Korean at spaces only, Japanese and Chinese between most characters but never before closing
// punctuation or a small kana. A word wider than the line is cut.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace mibbo {

struct PlacedGlyph {
    Face face = Face::Latin;
    uint32_t index = 0;
    Vec2 pen{0};  ///< On the baseline, from the start of its line and the top of the block; Y up.
    float fontSize = 0;
    std::optional<Color> color;  ///< From a colour tag.
};

struct TextLine {
    size_t glyphBegin = 0;
    size_t glyphEnd = 0;
    float width = 0;  ///< Without trailing spaces.
};

/// Lengths are in the unit of the font size that it was set with.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    Vec2 size{0};
    bool cutsWord = false;
};

/// A text that is shaped once and can then be set at any size and width.
class ShapedText final {
public:
    ShapedText() = default;
    /// With `richText`, obeys the tags of `StyledText`.
    explicit ShapedText(std::string_view text, bool richText = true, bool chinese = false);

    /// `maxWidth` may be infinite. `lineSpacing` multiplies the height of a line.
    TextBlock Set(float fontSize, float maxWidth, float lineSpacing = 1) const;

    /// At the largest size from `minFontSize` to `fontSize` that fits `box` without cutting a word. With
    /// `balance`, wrapped lines are as even as they can be in that many lines, as a title's should be.
    TextBlock SetToFit(float minFontSize, float fontSize, Vec2 box, bool wrap, float lineSpacing = 1,
                       bool balance = false) const;

private:
    struct Item {
        ShapedGlyph glyph;
        char32_t character = 0;
        float scale = 1;
        std::optional<Color> color;
        bool breaksBefore = false;  ///< A line may end before it.
    };
    using Paragraph = std::vector<Item>;

    static size_t EndOfLine(const Paragraph& items, size_t begin, float maxEms, bool& cutsWord);
    TextBlock Balance(TextBlock block, float fontSize, float lineSpacing) const;

    std::vector<Paragraph> paragraphs;
};

}  // namespace mibbo
