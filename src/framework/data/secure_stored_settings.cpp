/*
 * Encrypts bytes and text with AES-256 in CBC mode, and keeps settings as an encrypted value
 * joined to its MD5 hash. The typed setters turn a value into text and end in SetSecurityValue;
 * the typed getters start from GetSecurityValue, which checks the hash, and fall back when it
 * gives nothing they can use. One set of derived keys serves both data files and settings. A
 * shared column holds the tag and the count of values set since StartSave.
 */
#include "framework/data/secure_stored_settings.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/run_state.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/digest.h"
#include "engine/storage/stored_settings.h"

namespace mibbo::framework::SecureStoredSettings {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;
constexpr std::size_t kHashLength = 32;
// Changing this, the salt or a phrase changes the derived keys, and what was encrypted or filed
// under the old ones can no longer be read.
constexpr int kIterations = 2;
constexpr std::string_view kSalt = MIBBO_DATA_SALT;
static_assert(kSalt.size() == 8, "MIBBO_DATA_SALT must be eight bytes long");

struct KeyMaterial {
    std::string key;
    std::string iv;
    std::string saltForKey;
};

const KeyMaterial& Keys() {
    static const KeyMaterial keys = [] {
        // One stream of 48 bytes: the first 32 are the key and the other 16 the initialization
        // vector. The local static derives them once, on first use.
        const std::string stream =
            Pbkdf2Sha1(MIBBO_DATA_KEY_PHRASE, kSalt, kIterations, kKeyBytes + kBlockBytes);
        return KeyMaterial{stream.substr(0, kKeyBytes), stream.substr(kKeyBytes),
                           ToBase64(Pbkdf2Sha1(MIBBO_DATA_HASH_PHRASE, kSalt, kIterations, kBlockBytes))};
    }();
    return keys;
}

struct Column {
    std::string tag;
    int count = 0;
};

RunState<Column> column;

std::string StoredKey(const std::string& key) {
    // Settings are filed under this hash and not under their plain names, so setting, reading,
    // testing and deleting must all come through here to meet at the same entry.
    return MakeHash(key + Keys().saltForKey);
}

template <class Number>
Number GetNumber(const std::string& key, Number fallback) {
    const std::string text = GetSecurityValue(key);
    const char* last = text.data() + text.size();
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole text must be a number that fits. "1.5" read as an int stops at the point and gives
    // the fallback, as do an empty text and a long too big for an int.
    return error == std::errc() && end == last ? value : fallback;
}

}  // namespace

std::string Encrypt(std::span<const char> bytes) {
    return EncryptAes256Cbc({bytes.data(), bytes.size()}, Keys().key, Keys().iv);
}

std::string Decrypt(std::span<const char> bytes) {
    return DecryptAes256Cbc({bytes.data(), bytes.size()}, Keys().key, Keys().iv);
}

std::string Encrypt(const std::string& text) {
    // The span selects the overload for bytes; passing the string itself would call this function
    // again.
    return ToBase64(Encrypt(std::span(text)));
}

std::string Decrypt(const std::string& base64) {
    const std::string bytes = FromBase64(base64);
    return Decrypt(std::span(bytes));
}

std::string MakeHash(std::string_view text) {
    return ToHex(Md5(text));
}

void SetSecurityValue(const std::string& key, const std::string& value) {
    // "abc" becomes 35 characters before encryption: its own 3 and the 32 digits of the hash.
    StoredSettings::SetString(StoredKey(key), Encrypt(value + MakeHash(value)));
}

std::string GetSecurityValue(const std::string& key) {
    const std::string stored = StoredSettings::GetString(StoredKey(key));
    if (stored.empty()) return {};
    const std::string plain = Decrypt(stored);
    // A shorter text cannot hold a hash, and the unsigned subtraction below would wrap around.
    if (plain.size() < kHashLength) return {};
    const std::string value = plain.substr(0, plain.size() - kHashLength);
    return plain.ends_with(MakeHash(value)) ? value : "";
}

void SetInt(const std::string& key, int value) {
    SetLong(key, value);
}

void SetLong(const std::string& key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

void SetFloat(const std::string& key, float value) {
    // fmt writes the shortest text that reads back as the same float, where a fixed number of
    // decimals would lose small values.
    SetString(key, fmt::to_string(value));
}

void SetString(const std::string& key, const std::string& value) {
    // The typed setters all end here, so each counts once. A direct call of SetSecurityValue is
    // not counted.
    ++column->count;
    SetSecurityValue(key, value);
}

int GetInt(const std::string& key, int fallback) {
    return GetNumber(key, fallback);
}

std::int64_t GetLong(const std::string& key, std::int64_t fallback) {
    return GetNumber(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return GetNumber(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const std::string value = GetSecurityValue(key);
    // A stored empty string cannot be told from an absent one here, and also gives the fallback.
    return value.empty() ? fallback : value;
}

bool HasKey(const std::string& key) {
    // Tests only that an entry exists. One with a wrong checksum is still found, though the
    // getters return their fallback for it.
    return StoredSettings::HasKey(StoredKey(key));
}

void DeleteKey(const std::string& key) {
    StoredSettings::DeleteKey(StoredKey(key));
}

void DeleteAll() {
    StoredSettings::DeleteAll();
}

void Save() {
    StoredSettings::Save();
}

// Replaces the whole column, so the count goes back to zero along with the new tag.
void StartSave(std::string tag) {
    *column = {std::move(tag)};
}

void EndSave() {
    *column = {};
}

int columnCount() {
    return column->count;
}

const std::string& columnTag() {
    return column->tag;
}

}  // namespace mibbo::framework::SecureStoredSettings
