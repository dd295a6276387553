#pragma once

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace mibbo {

/// The gate's words for the digits, in English and then in Korean.
inline constexpr std::array<std::string_view, 20> kGateWords{
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
    "영",   "일",  "이",  "삼",    "사",   "오",   "육",  "칠",    "팔",    "구"};

/// The digits that the parental gate's words spell, read as an English or Korean parent would.
inline std::vector<int> GateDigits(const std::string& words) {
    std::vector<int> digits;
    std::istringstream text(words);
    for (std::string word; std::getline(text >> std::ws, word, ',');)
        digits.push_back(static_cast<int>((std::ranges::find(kGateWords, word) - kGateWords.begin()) % 10));
    return digits;
}

/// The driver's commands that pass the parental gate, read off its words (the reply to `get txt_digits`).
inline std::string GateAnswer(const Json& words) {
    std::string commands = "wait 0.4\n";
    for (const int digit : GateDigits(words["text"].AsString()))
        commands += "tap key_" + std::to_string(digit) + '\n';
    return commands + "wait 0.5";
}

}  // namespace mibbo
