#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace mibbo {

/// The width and height that a PNG or JPEG file claims, read without decoding it; nothing for other bytes.
std::optional<IVec2> EncodedSize(std::span<const std::uint8_t> bytes);

}  // namespace mibbo
