#pragma once

#include <string>

// Unpredictable values for keys, tokens and identities. They do not follow the game's seed, so nothing
// that steers play may use them.

namespace mibbo {

std::string SecureRandomBytes(size_t count);

/// A random UUID: lower-case hexadecimal digits in groups of 8-4-4-4-12.
std::string NewUuid();

}  // namespace mibbo
