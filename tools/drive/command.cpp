/*
 * Splits a line into words when a Command is built, then hands them out from the front in the
 * order the caller asks. The caller ends with End or Rest, so that no word goes unnoticed.
 * Mistakes are thrown as CommandError.
 */
#include "drive/command.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace mibbo::drive {

Command::Command(std::string_view line) {
    char openQuote = 0;
    bool inWord = false;
    for (const char letter : line) {
        if (!openQuote && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        const bool startsWord = !std::exchange(inWord, true);
        if (startsWord) words.emplace_back();
        // A quote opens only at the start of a word, so don't keeps its apostrophe. Closing it
        // does not end the word: "a b"c is the one word a bc, and an empty pair of quotes is an
        // empty word.
        if (startsWord && (letter == '"' || letter == '\'')) {
            openQuote = letter;
        } else if (letter == openQuote) {
            openQuote = 0;
        } else {
            words.back() += letter;
        }
    }
    if (openQuote) throw CommandError("a quote is not closed");
}

std::string Command::Word(std::string_view what) {
    if (!HasMore()) throw CommandError(fmt::format("{} is missing", what));
    return words[next++];
}

double Command::Number(std::string_view what) {
    // Far more than any run needs, and small enough to count in frames or bytes.
    constexpr double kLargest = 1e12;
    const double number = ParseNumber(Word(what), what);
    if (number < 0 || number > kLargest) throw CommandError(fmt::format("{} is out of range", what));
    return number;
}

std::string Command::Rest(std::string_view what) {
    std::string text = Word(what);
    while (HasMore()) text += ' ' + Word(what);
    return text;
}

void Command::End() const {
    if (HasMore()) throw CommandError(fmt::format("unexpected '{}'", words[next]));
}

double ParseNumber(std::string_view text, std::string_view what) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars also accepts "inf" and "nan", which would slip through a caller's range checks.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        throw CommandError(fmt::format("{} must be a number, not '{}'", what, text));
    }
    return number;
}

}  // namespace mibbo::drive
