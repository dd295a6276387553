#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mibbo::framework::StringUtils {

std::string CombinStringSplitToken(char token, const std::vector<std::string>& texts);
std::string CombinStringWithNewline(const std::vector<std::string>& texts);

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
/// Nothing unless the text, but for blanks around it, is a decimal number that fits.
std::optional<int> ParseInt(std::string_view text);

}  // namespace mibbo::framework::StringUtils
