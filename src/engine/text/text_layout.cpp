/*
 * Breaks text into lines and places its glyphs. The constructor does the work that no size
 * affects: it reads the markup, finds the places to break and shapes each paragraph, with lengths
 * in ems. Set then merely scales and places the result, so SetToFit can try one size after
 * another, and Balance one width after another, without shaping again.
 */
#include "engine/text/text_layout.h"

#include <linebreak.h>
#include <linebreakdef.h>

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "engine/text/rich_text.h"

namespace mibbo {
namespace {

// One line height for every script, so that a box that fits in one language fits in the others.
constexpr float kLineEms = 1.24f;
// From the top of a line down to its baseline.
constexpr float kBaselineEms = 0.975f;

// These may hang over the end of a line, and get no glyph in the block.
bool IsSpace(char32_t c) {
    return c == U' ' || c == 0x3000;
}

// The library's line breaking class of a character, by binary search.
LineBreakClass ClassOf(char32_t c) {
    // The library's own table, sorted and ended by an undefined entry.
    static const std::span<const LineBreakProperties> kTable = [] {
        size_t count = 0;
        while (lb_prop_default[count].prop != LBP_Undefined) ++count;
        return std::span<const LineBreakProperties>(lb_prop_default, count);
    }();
    // Finds the first range that ends at or after `c`. It holds `c` only if it also starts by
    // then; a character in a gap between ranges counts as alphabetic.
    const auto entry = std::ranges::lower_bound(kTable, c, {}, &LineBreakProperties::end);
    return entry != kTable.end() && entry->start <= c ? entry->prop : LBP_AL;
}

// Relies on the library listing its Hangul classes in a row, from LBP_H2 to LBP_JT. The
// compatibility letters have a class outside these, hence the range.
bool IsHangul(char32_t c) {
    constexpr char32_t kCompatibilityJamo[] = {0x3130, 0x318f};
    const LineBreakClass type = ClassOf(c);
    return (type >= LBP_H2 && type <= LBP_JT) || (c >= kCompatibilityJamo[0] && c <= kCompatibilityJamo[1]);
}

/// Where a line may end before each character: the library's general rules, as Korean and Japanese
/// typesetters tighten them. Korean breaks only at spaces, so that a particle stays with the name, number or
/// bracket that it follows, and no line starts with a small kana or a long vowel mark.
std::vector<bool> BreaksBefore(std::u32string_view characters) {
    static const bool kReady = (init_linebreak(), true);
    (void)kReady;
    static_assert(sizeof(char32_t) == sizeof(utf32_t));
    std::vector<char> after(characters.size());
    // The library tells whether a line may end after a character; the loop shifts that by one. The
    // first entry stays false, as no line can end before it.
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), nullptr,
                         after.data());
    std::vector<bool> before(characters.size(), false);
    for (size_t i = 1; i < characters.size(); ++i) {
        if (after[i - 1] != LINEBREAK_ALLOWBREAK) continue;
        const char32_t left = characters[i - 1];
        const char32_t right = characters[i];
        // In "3개" the break between digit and syllable is dropped, as one of the two is Hangul.
        // After a space it stays.
        const bool inKorean = (IsHangul(left) || IsHangul(right)) && !IsSpace(left);
        // LBP_CJ is the class of small kana and the long vowel mark.
        before[i] = !inKorean && ClassOf(right) != LBP_CJ;
    }
    return before;
}

}  // namespace

// An empty text gives no paragraphs, and so a block without lines.
ShapedText::ShapedText(std::string_view text, bool richText, bool chinese) {
    const StyledText styled = richText ? StyledText::FromMarkup(text) : StyledText::Plain(text);
    const std::u32string_view characters = styled.characters;
    if (characters.empty()) return;
    // The `<=` lets a closing newline count: "a\n" has size 2, and the pass with `begin` at 2 adds
    // an empty paragraph.
    for (size_t begin = 0; begin <= characters.size();) {
        const size_t end = std::min(characters.find(U'\n', begin), characters.size());
        Paragraph& paragraph = paragraphs.emplace_back();
        const std::u32string_view line = characters.substr(begin, end - begin);
        const std::vector<bool> breaks = BreaksBefore(line);
        for (const ShapedGlyph& glyph : Fonts::Shape(line, chinese)) {
            // Clusters count from the start of the paragraph. `characters` and `styles` cover the
            // whole text and need `begin` added; `breaks` covers the paragraph alone.
            const size_t at = begin + glyph.cluster;
            paragraph.push_back({glyph, characters[at], styled.styles[at].scale, styled.styles[at].color,
                                 breaks[glyph.cluster]});
        }
        begin = end + 1;
    }
}

// The index after the last item that fits on the line from `begin`. With four items of 1 em, a
// break allowed before the third and 3 ems of room, the fourth overflows and the line ends at
// index 2. `cutsWord` is set but not cleared here, so it gathers over all the lines of a block.
size_t ShapedText::EndOfLine(const Paragraph& items, size_t begin, float maxEms, bool& cutsWord) {
    constexpr float kRoundingEms = 1e-3f;  // A box fitted to a text must not then wrap it.
    float ems = 0;
    size_t lastBreak = begin;
    for (size_t i = begin; i < items.size(); ++i) {
        if (i > begin && items[i].breaksBefore) lastBreak = i;
        ems += items[i].glyph.advance * items[i].scale;
        // A space may overhang. The first item is taken however wide it is; otherwise a narrow box
        // would give empty lines without end.
        if (ems <= maxEms + kRoundingEms || IsSpace(items[i].character) || i == begin) continue;
        if (lastBreak > begin) return lastBreak;
        cutsWord = true;
        return i;
    }
    return items.size();
}

// Y points up and the block hangs down from 0, so lines have negative y. The `do` gives an empty
// paragraph a line of its own.
TextBlock ShapedText::Set(float fontSize, float maxWidth, float lineSpacing) const {
    TextBlock block;
    float top = 0;
    for (const Paragraph& items : paragraphs) {
        size_t begin = 0;
        do {
            const size_t end = EndOfLine(items, begin, maxWidth / fontSize, block.cutsWord);
            const std::span line(items.data() + begin, end - begin);
            // The largest scale on the line sets its height; an empty line has the height of
            // unscaled text.
            const float tallest =
                fontSize * (line.empty() ? 1 : std::ranges::max(line, {}, &Item::scale).scale);
            TextLine set{.glyphBegin = block.glyphs.size()};
            Vec2 pen(0, -top - kBaselineEms * tallest);
            for (const Item& item : line) {
                const float size = fontSize * item.scale;
                const Vec2 at = pen + size * Vec2(item.glyph.offsetX, item.glyph.offsetY);
                pen.x += size * item.glyph.advance;
                // Skipped after the pen has moved, so a space parts words but does not widen the
                // line when it ends it.
                if (IsSpace(item.character)) continue;
                block.glyphs.push_back({item.glyph.face, item.glyph.index, at, size, item.color});
                set.width = pen.x;
            }
            set.glyphEnd = block.glyphs.size();
            block.lines.push_back(set);
            // Line spacing counts between lines, not below the last. At size 10 and spacing 1.5,
            // the second line starts at 18.6 and the block is 31 high.
            block.size = {std::max(block.size.x, set.width), top + kLineEms * tallest};
            top += kLineEms * tallest * lineSpacing;
            begin = end;
        } while (begin < items.size());
    }
    return block;
}

// Tries sizes 5% apart, as 40, 38, 36.1, and takes the first that fits without cutting a word. The
// smallest size is returned even when it does not fit.
TextBlock ShapedText::SetToFit(float minFontSize, float fontSize, Vec2 box, bool wrap, float lineSpacing,
                               bool balance) const {
    constexpr float kStep = 0.95f;
    constexpr float kSlack = 0.5f;
    // With endless room only newlines end a line, and no word is cut.
    const float maxWidth = wrap ? box.x : std::numeric_limits<float>::infinity();
    for (float size = fontSize;; size = std::max(size * kStep, minFontSize)) {
        TextBlock block = Set(size, maxWidth, lineSpacing);
        const bool fits = !block.cutsWord && block.size.x <= box.x + kSlack && block.size.y <= box.y + kSlack;
        // The floor of 1 ends the loop even for a minimum of 0, which the shrinking size would
        // approach very slowly.
        if (fits || size <= std::max(minFontSize, 1.0f))
            return balance && wrap && fits ? Balance(std::move(block), size, lineSpacing) : block;
    }
}

// Evens out the lines by halving the range of widths. `block` is at each step the setting for the
// width `fits`, so the last one that worked is returned.
TextBlock ShapedText::Balance(TextBlock block, float fontSize, float lineSpacing) const {
    // The narrowest width that needs no more lines; a tenth of a unit is closer than the eye can tell.
    constexpr float kCloseEnough = 0.1f;
    // Each paragraph has a single line, so there is nothing to even out.
    if (block.lines.size() <= paragraphs.size()) return block;
    // Three lines, the widest 300, are searched between 100 and 300, with 200 tried first.
    float fits = block.size.x;
    float tooNarrow = fits / static_cast<float>(block.lines.size());
    while (fits - tooNarrow > kCloseEnough) {
        const float width = (fits + tooNarrow) / 2;
        TextBlock narrower = Set(fontSize, width, lineSpacing);
        if (narrower.cutsWord || narrower.lines.size() > block.lines.size()) {
            tooNarrow = width;
        } else {
            fits = width;
            block = std::move(narrower);
        }
    }
    return block;
}

}  // namespace mibbo
