/*
 * Compares the digests, the key derivation and the cipher with known outputs, and checks that
 * malformed input throws CryptoError. The Base64 functions are tested by sending bytes through
 * text and back.
 */
#include <gtest/gtest.h>

#include "engine/crypto/cipher.h"
#include "engine/crypto/digest.h"

namespace mibbo {
namespace {

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToHex(Pbkdf2Sha1("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
}

TEST(Crypto, CipherMatchesTheOpensslCommandAndRefusesDamage) {
    // AES-256 takes a key of 32 bytes, and CBC an initial vector of one block, 16 bytes.
    const std::string key(32, 'k');
    const std::string iv(16, 'i');
    // printf '1,duck' | openssl enc -aes-256-cbc -K 6b6b... -iv 6969... -base64
    const std::string encrypted = FromBase64("FEuizvKO7FvFqh2VfdKnAw==");
    EXPECT_EQ(EncryptAes256Cbc("1,duck", key, iv), encrypted);
    EXPECT_EQ(DecryptAes256Cbc(encrypted, key, iv), "1,duck");

    EXPECT_THROW(DecryptAes256Cbc("", key, iv), CryptoError);
    // Without its first byte the text is 15 bytes long, which is no whole number of blocks.
    EXPECT_THROW(DecryptAes256Cbc(encrypted.substr(1), key, iv), CryptoError);
    // CBC has no checksum, so a wrong key shows only in the padding. Other bytes here could happen
    // to decrypt to valid padding.
    EXPECT_THROW(DecryptAes256Cbc(encrypted, std::string(32, 'x'), iv), CryptoError);
    EXPECT_THROW(DecryptAes256Cbc(encrypted, "short", iv), CryptoError);
}

TEST(Crypto, Base64KeepsEveryLengthAndRefusesOtherText) {
    // The length is given because the bytes include zeros, at which a plain C string would end.
    // The first two bytes encode to "//4=", which the URL form must write without slashes or
    // padding.
    const std::string bytes("\xff\xfe\0\xfb\0\0", 6);
    for (size_t size = 0; size <= bytes.size(); ++size) {
        const std::string part = bytes.substr(0, size);
        EXPECT_EQ(FromBase64(ToBase64(part)), part);
        EXPECT_EQ(FromBase64Url(ToBase64Url(part)), part);
        EXPECT_EQ(ToBase64Url(part).find_first_of("+/="), std::string::npos);
    }
    // Missing, misplaced or excess padding, a foreign character, and dashes, which belong to the
    // URL alphabet.
    for (const char* text : {"abc", "ab=c", "====", "a===", "ab!d", "abcd----"})
        EXPECT_THROW(FromBase64(text), CryptoError) << text;
}

}  // namespace
}  // namespace mibbo
