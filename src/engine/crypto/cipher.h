#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/crypto_error.h"

namespace mibbo {

/// AES-256 in CBC mode with PKCS#7 padding: a key of 32 bytes and an IV of 16, else CryptoError.
std::string EncryptAes256Cbc(std::string_view plain, std::string_view key, std::string_view iv);
/// Also throws CryptoError when the text is empty, is not whole blocks or ends in bad padding, as it
/// nearly always does under a wrong key.
std::string DecryptAes256Cbc(std::string_view encrypted, std::string_view key, std::string_view iv);

/// PBKDF2 of RFC 2898 over HMAC-SHA1.
std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations, size_t byteCount);

/// 32 bytes of scrypt at a cost fit for passwords: 32 MB and about a tenth of a second. Not for the main
/// thread.
std::string HashPassword(std::string_view password, std::string_view salt);

}  // namespace mibbo
