#pragma once

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

#include "engine/core/json.h"

namespace mibbo {

/// The gate's words for the digits, in English and then in Korean.
inline constexpr std::array<std::string_view, 20> kGateWords{
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
    "영",   "일",  "이",  "삼",    "사",   "오",   "육",  "칠",    "팔",    "구"};

/// The driver's commands that pass the parental gate, read off its words (the reply to `get txt_digits`) as
/// an English or Korean parent would.
inline std::string GateAnswer(const Json& words) {
    std::string commands = "wait 0.4\n";
    std::istringstream text(words["text"].AsString());
    for (std::string word; std::getline(text >> std::ws, word, ',');)
        commands += "tap key_" +
                    std::to_string((std::ranges::find(kGateWords, word) - kGateWords.begin()) % 10) + '\n';
    return commands + "wait 0.5";
}

}  // namespace mibbo
