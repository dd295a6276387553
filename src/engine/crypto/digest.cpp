/*
 * Computes digests and keyed codes through OpenSSL into strings sized by the algorithm, and throws
 * CryptoError when a call fails. Sha256 and Md5 differ only in the algorithm they pass to Digest.
 */
#include "engine/crypto/digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/crypto/openssl_bytes.h"

namespace mibbo {
namespace {

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Writable(digest), nullptr, kind, nullptr)) {
        throw CryptoError("the digest is not available");
    }
    return digest;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::string code(EVP_MD_get_size(EVP_sha256()), '\0');
    if (!HMAC(EVP_sha256(), Readable(key), static_cast<int>(key.size()), Readable(message), message.size(),
              Writable(code), nullptr)) {
        throw CryptoError("HMAC is not available");
    }
    return code;
}

bool SecretsEqual(std::string_view first, std::string_view second) {
    // The sizes must match first, as CRYPTO_memcmp reads the same number of bytes from both.
    // Unlike memcmp, it does not stop at the first difference.
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

}  // namespace mibbo
