#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The cipher of the data files, and stored settings that are kept under it with a checksum. Its key ships
/// with the app, so it keeps out only the idly curious. Whatever decrypts throws CryptoError for a text that
/// cannot be; a setting that is absent, has a wrong checksum or is of another type reads as the default.
namespace mibbo::framework::SecureStoredSettings {

/// Bytes to bytes.
std::string Encrypt(std::span<const char> bytes);
std::string Decrypt(std::span<const char> bytes);
/// Text to Base64, and back.
std::string Encrypt(const std::string& text);
std::string Decrypt(const std::string& base64);
/// 32 hexadecimal digits.
std::string MakeHash(std::string_view text);

void SetSecurityValue(const std::string& key, const std::string& value);
/// Empty when it is absent or its checksum is wrong.
std::string GetSecurityValue(const std::string& key);

void SetInt(const std::string& key, int value);
void SetLong(const std::string& key, std::int64_t value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
int GetInt(const std::string& key, int fallback = 0);
std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
/// Every stored setting, secure or not.
void DeleteAll();
void Save();

/// Between these two, `columnCount` counts the values that are set.
void StartSave(std::string tag);
void EndSave();
int columnCount();
const std::string& columnTag();

}  // namespace mibbo::framework::SecureStoredSettings
