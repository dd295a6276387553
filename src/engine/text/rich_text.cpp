/*
 * Decodes UTF-8 text into characters with a style for each. Plain gives them all the default
 * style; FromMarkup offers what stands in angle brackets to OpenTags, and gives each character
 * that remains the style then in force. Both keep `characters` and `styles` equally long, so one
 * index serves for the two.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/core/palette.h"
#include "engine/text/utf8.h"

namespace mibbo {
namespace {

std::optional<Color> ParseColor(std::string_view text) {
    static const std::pair<std::string_view, Color> kNamed[] = {
        {"red", *Color::FromHex("#e8443a")},  {"green", *Color::FromHex("#4aa52e")},
        {"blue", *Color::FromHex("#2f8fe0")}, {"yellow", Palette::kSun},
        {"white", Palette::kWhite},           {"black", Palette::kBlack},
    };
    for (const auto& [name, color] : kNamed) {
        if (text == name) return color;
    }
    return Color::FromHex(text);
}

// "80%" gives 0.8. `percent` stays 0 when there is no number or it overflows, so the one test
// refuses those along with zero and negatives. The rest must be exactly "%", which refuses "80"
// and "1.5%".
std::optional<float> ParsePercent(std::string_view text) {
    int percent = 0;
    const char* end = text.data() + text.size();
    const char* rest = std::from_chars(text.data(), end, percent).ptr;
    if (percent <= 0 || std::string_view(rest, end) != "%") return std::nullopt;
    return static_cast<float>(percent) / 100;
}

// The tags open at one point of the text. Colours and sizes have a stack each, so `</color>` may
// come before the `</size>` of a tag opened inside it.
class OpenTags final {
public:
    /// False when `tag`, given without its brackets, is none that we know.
    bool Obey(std::string_view tag) {
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(scales);
        // Without a '=', npos + 1 wraps to 0 and the value is the whole tag, which neither test
        // below accepts.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Open(colors, ParseColor(value));
        return tag.starts_with("size=") && Open(scales, ParsePercent(value));
    }

    // The innermost tag counts alone: 50% inside 80% gives 0.5, not 0.4.
    StyledText::Style Style() const {
        return {colors.empty() ? std::nullopt : std::optional(colors.back()),
                scales.empty() ? 1 : scales.back()};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& values, std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& values) {
        // A closing tag with nothing to close is refused, and so stays in the text.
        if (values.empty()) return false;
        values.pop_back();
        return true;
    }

    std::vector<Color> colors;
    std::vector<float> scales;
};

}  // namespace

StyledText StyledText::Plain(std::string_view text) {
    StyledText styled{DecodeUtf8(text), {}};
    styled.styles.resize(styled.characters.size());
    return styled;
}

StyledText StyledText::FromMarkup(std::string_view text) {
    const std::u32string source = DecodeUtf8(text);
    StyledText styled;
    OpenTags tags;
    for (size_t i = 0; i < source.size(); ++i) {
        const size_t close = source[i] == U'<' ? source.find(U'>', i) : source.npos;
        // A known tag is skipped up to its '>'. Otherwise just this one character is kept and the
        // search goes on behind it: in "<<size=80%>" the first '<' stays as text and the tag after
        // it still works.
        if (close != source.npos && tags.Obey(EncodeUtf8(source.substr(i + 1, close - i - 1)))) {
            i = close;
        } else {
            styled.characters += source[i];
            styled.styles.push_back(tags.Style());
        }
    }
    return styled;
}

}  // namespace mibbo
