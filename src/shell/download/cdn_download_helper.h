#pragma once

#include <cstdint>
#include <string>

namespace mibbo::shell::CDNDownloadHelper {

/// "1023B", "1.5KB", "50.0MB", "1.5GB".
std::string FormatSizeWithDecimals(std::int64_t bytes);
/// The same in whole units, the remainder dropped: "1KB".
std::string FormatSize(std::int64_t bytes);

}  // namespace mibbo::shell::CDNDownloadHelper
