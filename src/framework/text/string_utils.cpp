/*
 * Small text helpers that do not depend on the device's language. ParseInt builds on Trim, and
 * both work on views without copying.
 */
#include "framework/text/string_utils.h"

#include <fmt/ranges.h>

#include <charconv>

namespace mibbo::framework::StringUtils {

std::string CombinStringSplitToken(char token, const std::vector<std::string>& texts) {
    // The view covers just the one character, so no terminator is needed.
    return fmt::format("{}", fmt::join(texts, std::string_view(&token, 1)));
}

std::string CombinStringWithNewline(const std::vector<std::string>& texts) {
    return CombinStringSplitToken('\n', texts);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text give one empty piece, and "a,,b" give "a", ""
    // and "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

// The result is a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Without this return, substr would throw for a text of blanks alone.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Only ASCII letters change, so the bytes of other UTF-8 characters stay intact.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus sign but not a plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The second test rejects leftovers, as in "12a"; a number too big for an int sets the error.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace mibbo::framework::StringUtils
