#pragma once

// Small values that outlast the run, each an int, a float or a string. A value read as another type counts
// as absent. They reach the disk on Save, on pause and at exit. The file holds one entry a line, so damage
// to one loses no other. Main thread only. While no data folder is open they live in memory.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace mibbo::StoredSettings {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
/// A value that is not finite deletes the key.
void SetFloat(std::string_view key, float value);
/// UTF-8 text; encode anything else.
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes only when something changed. A failure is logged and gives false; the next save tries again.
/// While a Change is open it writes nothing, and leaves that to the change.
bool Save();

/// Settings that are stored together, in one write, or not at all, as a prize and the day it was won.
/// Destroyed without Commit, it undoes them. Inside another, it leaves writing and undoing to the outer one.
class Change final {
public:
    Change();
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    /// Writes once. False when that fails, and then every setting is as it was when the change began, so that
    /// nothing is shown that would be gone at the next start.
    bool Commit();

private:
    bool open = true;
};

/// Every setting, by key, for the driver.
Json List();
/// `3`, `3.0` and `"3"` are int, float and string: a whole number must fit an int. False for any other value.
bool CanStore(const Json& value);
/// As CanStore reads it. Throws DataError for a value that it refuses.
void SetFromJson(std::string_view key, const Json& value);

/// For Storage.
void Load(const std::filesystem::path& file);
void Unload();

}  // namespace mibbo::StoredSettings
