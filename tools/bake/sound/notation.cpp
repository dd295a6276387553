/*
 * Reads the notation for phrases, notes and chords. ReadPhrase splits a text into bars of words,
 * and PhraseReader shares out the time of each bar among them, which gives steps that are placed
 * in bars. The words of a step are not interpreted here, since their meaning depends on who plays
 * them. ReadNote and ReadChord each read a single word, and both start with TakePitchClass.
 * Mistakes throw std::invalid_argument.
 */
#include "bake/sound/notation.h"

#include <fmt/format.h>

#include <cctype>
#include <optional>
#include <span>

#include "bake/sound/named.h"

namespace mibbo::bake {
namespace {

using Words = std::span<const std::string>;

// Semitones above the root. The accompaniment takes the second and third entry for the degrees 3
// and 5, so a kind needs at least three.
const Named<std::vector<int>> kChordKinds[] = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},     {"dim", {0, 3, 6}},  {"aug", {0, 4, 8}},
};

// Brackets are words of their own even without spaces around them: \"(a b)c\" gives (, a, b, ) and
// c.
std::vector<std::vector<std::string>> SplitIntoBars(std::string_view text) {
    std::vector<std::vector<std::string>> bars(1);
    bool inWord = false;
    for (const char c : text) {
        const bool bracket = c == '(' || c == ')';
        const bool letter = !bracket && c != '|' && !std::isspace(static_cast<unsigned char>(c));
        if (c == '|') bars.emplace_back();
        if (bracket || (letter && !inWord)) bars.back().emplace_back();
        if (bracket || letter) bars.back().back() += c;
        // False after a bracket too, so that a letter right behind it starts a new word.
        inWord = letter;
    }
    // Bar lines at the beginning or the end, or two in a row, therefore add no bars: \"| a | b |\"
    // has two.
    std::erase_if(bars, [](const auto& bar) { return bar.empty(); });
    return bars;
}

/// Parts words into those that share the time: single words and whole brackets.
std::vector<Words> SplitIntoShares(Words words) {
    std::vector<Words> shares;
    int depth = 0;
    size_t start = 0;
    // Stops at a closing bracket that was never opened. The depth is then -1, and the check after
    // the loop refuses it just like a bracket left open.
    for (size_t i = 0; i < words.size() && depth >= 0; ++i) {
        depth += int(words[i] == "(") - int(words[i] == ")");
        if (depth != 0) continue;
        // For \"a (b c) d\" the shares are a, the whole bracket, and d.
        shares.push_back(words.subspan(start, i + 1 - start));
        start = i + 1;
    }
    if (depth != 0) throw std::invalid_argument("a bracket has no partner in its bar");
    return shares;
}

class PhraseReader final {
public:
    // Every share gets the same time, and a bracket divides its own share again. In \"a (b c)\"
    // the a lasts half a bar, and b and c a quarter each, from 0.5 and 0.75. An empty bracket adds
    // no steps, but its time still passes.
    void Read(Words words, double startBars, double bars) {
        const std::vector<Words> shares = SplitIntoShares(words);
        for (const Words share : shares) {
            const double length = bars / double(shares.size());
            if (share.size() > 1)
                Read(share.subspan(1, share.size() - 2), startBars, length);
            else
                Add(share[0], startBars, length);
            startBars += length;
        }
    }

    std::vector<Step> steps;

private:
    void Add(std::string_view word, double startBars, double bars) {
        // Holds whatever the last word started, so after \"kick+hat\" both steps grow longer.
        if (word == "-") {
            for (size_t i = firstSounding; i < steps.size(); ++i) steps[i].bars += bars;
            return;
        }
        // Set before the return for a pause, which leaves no steps from here on. A \"-\" after a
        // \".\" thus prolongs the pause and not the note before it.
        firstSounding = steps.size();
        if (word == ".") return;
        const bool stressed = word.ends_with('!');
        // Removes one character if the word is stressed, and none otherwise.
        word.remove_suffix(stressed);
        // \"kick+hat!\" becomes two steps with the same start and length, both stressed. Without a
        // further +, `to` is the end of the word, and `from` then passes it and ends the loop.
        for (size_t from = 0; from <= word.size();) {
            const size_t to = std::min(word.find('+', from), word.size());
            steps.push_back({startBars, bars, std::string(word.substr(from, to - from)), stressed});
            from = to + 1;
        }
    }

    // Index of the first step made by the latest word. It is kept from bar to bar, so a note can
    // be held across a bar line.
    size_t firstSounding = 0;
};

/// Takes a letter and its accidental off the front of `word`, as semitones above C.
std::optional<int> TakePitchClass(std::string_view& word) {
    // The place of a letter is its pitch class, and the spaces stand for the black keys.
    constexpr std::string_view kLetters = "c d ef g a b";
    if (word.empty()) return std::nullopt;
    const size_t place = kLetters.find(char(std::tolower(static_cast<unsigned char>(word[0]))));
    if (place == std::string_view::npos) return std::nullopt;
    word.remove_prefix(1);
    // A b in second place is a flat, so \"bb\" is 11 - 1 = 10. The result is not wrapped: \"cb\"
    // is -1 and \"b#\" is 12, which keeps such notes next to the octave they are written in.
    const int accidental = int(word.starts_with('#')) - int(word.starts_with('b'));
    word.remove_prefix(accidental != 0);
    return int(place) + accidental;
}

}  // namespace

Phrase ReadPhrase(std::string_view text) {
    auto bars = SplitIntoBars(text);
    if (bars.empty()) throw std::invalid_argument("there is not a single bar");
    PhraseReader reader;
    for (size_t i = 0; i < bars.size(); ++i) {
        // The bar is replaced in the list itself, so several % in a row all repeat the same bar.
        // In the first bar there is nothing to repeat, and % stays an ordinary word.
        if (i > 0 && bars[i].size() == 1 && bars[i][0] == "%") bars[i] = bars[i - 1];
        reader.Read(bars[i], double(i), 1);
    }
    return {std::move(reader.steps), int(bars.size())};
}

int ReadNote(std::string_view word, int defaultOctave) {
    std::string_view rest = word;
    const std::optional<int> pitchClass = TakePitchClass(rest);
    const bool hasOctave = rest.size() == 1 && rest[0] >= '0' && rest[0] <= '8';
    if (!pitchClass || (!rest.empty() && !hasOctave))
        throw std::invalid_argument(fmt::format("'{}' is not a note such as c, f#4 or bb5", word));
    // Octave 4 starts at 60, so \"f#4\" is 12 * 5 + 6 = 66.
    return 12 * ((hasOctave ? rest[0] - '0' : defaultOctave) + 1) + *pitchClass;
}

Chord ReadChord(std::string_view word) {
    const size_t slash = word.find('/');
    std::string_view kind = word.substr(0, slash);
    // This also shortens `kind` to what follows the root. \"G7/B\" gives the root 7, the kind
    // \"7\" and the bass 11.
    const std::optional<int> root = TakePitchClass(kind);
    std::string_view afterSlash = slash == std::string_view::npos ? "" : word.substr(slash + 1);
    // Without a bass of its own, a chord stands on its root. Otherwise TakePitchClass must use up
    // everything after the slash, or the chord is refused.
    const std::optional<int> bass = afterSlash.empty() ? root : TakePitchClass(afterSlash);
    if (!root || !bass || !afterSlash.empty())
        throw std::invalid_argument(fmt::format("'{}' is not a chord such as C, Am or G7/B", word));
    return {*root, *bass, Lookup(kChordKinds, kind, "kind of chord")};
}

}  // namespace mibbo::bake
