/*
 * Converts bytes to and from hexadecimal and Base64 text. The URL forms are built on the standard
 * ones: they swap two characters and drop or restore the padding, so all checking of input happens
 * in FromBase64.
 */
#include "engine/crypto/encoding.h"

#include <openssl/evp.h>

#include <algorithm>

#include "engine/crypto/openssl_bytes.h"

namespace mibbo {

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, because a negative char would give a bad index for bytes from 0x80 up. 0xaf gives
    // 'a', then 'f'.
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // One byte more than the text, for the zero that OpenSSL writes at its end: 4 bytes need 8
    // characters, so 9. The resize drops it again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Readable(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL reads '=' as a zero wherever it stands, and leaves the padding in its output.
    const size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
    // A '=' may stand only in the padding: "QQ==" has its first at 2, which is 4 - 2, and passes.
    if (packed.size() % 4 != 0 || packed.find('=') < packed.size() - padding || packed.ends_with('-')) {
        throw CryptoError("the text is not Base64");
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(Writable(bytes), Readable(packed), static_cast<int>(packed.size()));
    if (size != static_cast<int>(bytes.size())) throw CryptoError("the text is not Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToBase64Url(std::string_view bytes) {
    std::string text = ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::string FromBase64Url(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Restores the dropped padding: 2 characters over a multiple of 4 get "==", 3 get "=" and 0
    // get none. 1 over gets "===", which FromBase64 rejects.
    standard.append((4 - standard.size() % 4) % 4, '=');
    return FromBase64(standard);
}

}  // namespace mibbo
