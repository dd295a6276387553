#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/encoding.h"

// Digests, as raw bytes: `ToHex(Sha256(bytes))` is the usual checksum text.

namespace mibbo {

std::string Sha256(std::string_view bytes);
/// For checksums and names only: it does not withstand an attacker.
std::string Md5(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view message);

/// Compares in a time that does not tell where the two differ.
bool SecretsEqual(std::string_view first, std::string_view second);

}  // namespace mibbo
