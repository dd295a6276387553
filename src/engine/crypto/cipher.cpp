/*
 * Wraps OpenSSL's AES, PBKDF2 and scrypt for bytes held in strings, and turns each failed call
 * into a CryptoError. Encryption and decryption share Transform, which differs between them only
 * by the direction it hands to OpenSSL. No state is kept between calls.
 */
#include "engine/crypto/cipher.h"

#include <openssl/evp.h>

#include <cstdint>
#include <memory>

#include "engine/crypto/openssl_bytes.h"

namespace mibbo {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string Transform(Direction direction, std::string_view input, std::string_view key,
                      std::string_view iv) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the strings hold, so
    // the sizes must be checked first.
    if (key.size() != kKeyBytes || iv.size() != kBlockBytes) throw CryptoError("wrong size of key or IV");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // The spare block is room for padding, which adds 1 to 16 bytes: 16 bytes of plain text become
    // 32.
    std::string output(input.size() + kBlockBytes, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The first failing step ends the chain. The final step writes after the body and, when
    // decrypting, is the one that checks the padding.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Readable(key),
                                        Readable(iv), static_cast<int>(direction)) &&
                      EVP_CipherUpdate(context.get(), Writable(output), &bodySize, Readable(input),
                                       static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), Writable(output) + bodySize, &tailSize);
    if (!done) throw CryptoError("the data is damaged or was encrypted under another key");
    // Cuts the spare room off: 20 bytes encrypt to a body of 16 and a tail of 16, so 32 of the 36
    // bytes stay.
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

std::string EncryptAes256Cbc(std::string_view plain, std::string_view key, std::string_view iv) {
    return Transform(Direction::Encrypt, plain, key, iv);
}

std::string DecryptAes256Cbc(std::string_view encrypted, std::string_view key, std::string_view iv) {
    return Transform(Direction::Decrypt, encrypted, key, iv);
}

std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations, size_t byteCount) {
    std::string derived(byteCount, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), Readable(salt),
                                static_cast<int>(salt.size()), iterations, static_cast<int>(byteCount),
                                Writable(derived))) {
        throw CryptoError("the key cannot be derived");
    }
    return derived;
}

std::string HashPassword(std::string_view password, std::string_view salt) {
    constexpr uint64_t kCost = 1 << 15;
    constexpr uint64_t kBlockSize = 8;
    constexpr uint64_t kParallelism = 1;
    // Scrypt needs about 128 * kCost * kBlockSize bytes, here 32 MB, and fails above this limit,
    // so raising the cost may mean raising it too. A change to the cost, block size or parallelism
    // also changes the hash of every password.
    constexpr uint64_t kMemoryLimitBytes = 64 << 20;
    std::string hash(kKeyBytes, '\0');
    if (!EVP_PBE_scrypt(password.data(), password.size(), Readable(salt), salt.size(), kCost, kBlockSize,
                        kParallelism, kMemoryLimitBytes, Writable(hash), hash.size())) {
        throw CryptoError("the password cannot be hashed");
    }
    return hash;
}

}  // namespace mibbo
