#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/crypto_error.h"

// Bytes as text. Throughout engine/crypto, raw bytes travel in strings; every function there is safe to
// call from any thread.

namespace mibbo {

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// White space is skipped. Throws CryptoError on anything else that is not padded Base64.
std::string FromBase64(std::string_view text);

/// Letters, digits, '-' and '_' only, so that it needs no escaping in an address or a cookie.
std::string ToBase64Url(std::string_view bytes);
/// Throws CryptoError.
std::string FromBase64Url(std::string_view text);

}  // namespace mibbo
