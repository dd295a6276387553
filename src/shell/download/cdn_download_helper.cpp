/*
 * Turns byte counts into short labels by choosing the largest binary unit that fits and dividing
 * by it; both formatters share that choice.
 */
#include "shell/download/cdn_download_helper.h"

#include <fmt/format.h>

namespace mibbo::shell::CDNDownloadHelper {
namespace {

struct Unit {
    std::int64_t bytes;
    const char* name;
};

Unit LargestUnitIn(std::int64_t bytes) {
    for (const Unit unit : {Unit{1 << 30, "GB"}, Unit{1 << 20, "MB"}, Unit{1 << 10, "KB"}}) {
        if (bytes >= unit.bytes) return unit;
    }
    // Zero and negative counts also land here, so the divisor is never 0.
    return {1, "B"};
}

}  // namespace

std::string FormatSizeWithDecimals(std::int64_t bytes) {
    const Unit unit = LargestUnitIn(bytes);
    if (unit.bytes == 1) return FormatSize(bytes);
    // 1536 bytes pick KB, and 1536 / 1024 prints as 1.5KB.
    return fmt::format("{:.1f}{}", static_cast<double>(bytes) / static_cast<double>(unit.bytes), unit.name);
}

std::string FormatSize(std::int64_t bytes) {
    const Unit unit = LargestUnitIn(bytes);
    return fmt::format("{}{}", bytes / unit.bytes, unit.name);
}

}  // namespace mibbo::shell::CDNDownloadHelper
