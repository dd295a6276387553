#pragma once

// Gives an enumeration names, for content and for logs. Put it in the enumeration's namespace:
//
//     enum class Mood { Sad, Angry, InLove };
//     MIBBO_ENUM(Mood, Sad, Angry, InLove);
//
// When read, case, '-' and '_' do not matter: "in-love" is InLove.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mibbo {

class EnumNames {
public:
    template <class Enum>
    EnumNames(std::string_view commaSeparatedNames, std::initializer_list<Enum> values) {
        for (const Enum value : values) entries.emplace_back("", static_cast<int>(value));
        AssignNames(commaSeparatedNames);
    }

    /// The number as text, for a value without a name.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<std::pair<std::string, int>>& Entries() const { return entries; }

private:
    void AssignNames(std::string_view commaSeparatedNames);

    std::vector<std::pair<std::string, int>> entries;
};

template <class Enum>
std::string EnumName(Enum value) {
    return NamesOfEnum(value).NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = NamesOfEnum(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace mibbo

#define MIBBO_ENUM(Enum, ...)                                                \
    [[maybe_unused]] inline const ::mibbo::EnumNames& NamesOfEnum(Enum) {    \
        using enum Enum;                                                     \
        static const ::mibbo::EnumNames kNames(#__VA_ARGS__, {__VA_ARGS__}); \
        return kNames;                                                       \
    }                                                                        \
    static_assert(true)
