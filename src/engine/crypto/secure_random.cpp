/*
 * Draws bytes from OpenSSL's random generator and throws CryptoError when it fails, so a caller
 * never gets the zeros of the unfilled buffer. NewUuid shapes 16 such bytes into text.
 */
#include "engine/crypto/secure_random.h"

#include <openssl/rand.h>

#include "engine/crypto/encoding.h"
#include "engine/crypto/openssl_bytes.h"

namespace mibbo {

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Writable(bytes), static_cast<int>(count)) != 1) {
        throw CryptoError("the system gives no randomness");
    }
    return bytes;
}

std::string NewUuid() {
    std::string bytes = SecureRandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // Version 4.
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // The variant of RFC 4122.
    std::string text = ToHex(bytes);
    // Ascending, as each position counts the hyphens already put in.
    for (const size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
    return text;
}

}  // namespace mibbo
