/*
 * Pairs names with enumeration values and searches them in declaration order. The constructor
 * stores the values with empty names, then AssignNames fills these in.
 */
#include "engine/core/enum_names.h"

#include <algorithm>
#include <cctype>

namespace mibbo {
namespace {

std::string Folded(std::string_view name) {
    std::string folded;
    // Unsigned, because tolower is undefined for negative values other than EOF.
    for (const unsigned char letter : name) {
        if (letter != '-' && letter != '_') folded += static_cast<char>(std::tolower(letter));
    }
    return folded;
}

}  // namespace

void EnumNames::AssignNames(std::string_view commaSeparatedNames) {
    // Needs one name per entry in the same order; MIBBO_ENUM makes both from the same arguments.
    auto entry = entries.begin();
    for (const char letter : commaSeparatedNames) {
        if (letter == ',') {
            ++entry;
        } else if (letter != ' ') {
            entry->first += letter;
        }
    }
}

std::string EnumNames::NameOf(int value) const {
    // Where two names share a value, the first is given.
    const auto entry = std::ranges::find(entries, value, &std::pair<std::string, int>::second);
    return entry != entries.end() ? entry->first : std::to_string(value);
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const std::string wanted = Folded(name);
    for (const auto& [entryName, value] : entries) {
        if (Folded(entryName) == wanted) return value;
    }
    return std::nullopt;
}

}  // namespace mibbo
