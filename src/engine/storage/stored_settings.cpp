/*
 * Keeps settings in memory by key and stores them as lines of JSON, each an array of key and
 * value. Setters only mark the settings as unsaved; Save rewrites the whole file, on pause, on
 * unload and when the outermost Change commits. While a Change is open nothing is written, and a
 * snapshot allows a return to the earlier state.
 */
#include "engine/storage/stored_settings.h"

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <variant>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace mibbo::StoredSettings {
namespace {

using Value = std::variant<int, float, std::string>;

std::map<std::string, Value, std::less<>> values;
std::filesystem::path path;
bool unsaved = false;
ConnectionId pauseConnection = 0;

/// Of the outermost open Change: the settings as they were, and how many changes are open.
struct Before {
    std::map<std::string, Value, std::less<>> values;
    bool unsaved = false;
};
std::optional<Before> before;
int openChanges = 0;

// Needs a snapshot and moves its contents out, so callers reset `before` afterwards.
void Restore() {
    values = std::move(before->values);
    unsaved = before->unsaved;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = values.find(key);
    // The stored type must match exactly: an int 3 read through GetFloat gives the fallback, not
    // 3.0.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    // A new key already equals `value` here, so `added` is what marks it as a change. Storing an
    // equal value again causes no write, but int 1 and float 1.0 differ.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    unsaved = true;
}

Json ToJson(const Value& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

bool ReadEntry(const std::string& line) {
    try {
        const Json entry = Json::Parse(line);
        SetFromJson(entry.At(std::size_t{0}).AsString(), entry.At(1));
        return true;
    } catch (const DataError&) {
        return false;
    }
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

bool HasKey(std::string_view key) {
    return values.contains(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // JSON has no form for NaN or infinity, so such a value removes the key and readers get their
    // fallback.
    std::isfinite(value) ? Set(key, value) : DeleteKey(key);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    if (values.erase(std::string(key))) unsaved = true;
}

void DeleteAll() {
    values.clear();
    unsaved = true;
}

bool Save() {
    // True also covers a write put off by an open Change, whose end decides what becomes of the
    // edits.
    if (!unsaved || path.empty() || openChanges > 0) return true;
    std::string text;
    for (const auto& [key, value] : values) text += Json(Json::Array{key, ToJson(value)}).Dump() + '\n';
    try {
        WriteWholeFile(path, text, FileAccess::OwnerOnly);
        // Reached only if the write did not throw, so after a failure the next Save tries again.
        unsaved = false;
    } catch (const StorageError& error) {
        Log::Error("[StoredSettings] {}", error.what());
    }
    return !unsaved;
}

Change::Change() {
    // Just the outermost Change takes a snapshot. An inner one dropped without Commit undoes
    // nothing itself; its edits share the fate of the outermost.
    if (openChanges++ == 0) before = Before{values, unsaved};
}

Change::~Change() {
    if (open && --openChanges == 0) {
        Restore();
        before.reset();
    }
}

bool Change::Commit() {
    // Clearing `open` keeps a second Commit and the destructor from counting down again. With two
    // changes open, the inner Commit lowers the count to 1 and returns without writing.
    if (!std::exchange(open, false) || --openChanges > 0) return true;
    const bool written = Save();
    if (!written) Restore();
    before.reset();
    return written;
}

Json List() {
    Json::Object members;
    for (const auto& [key, value] : values) members.emplace_back(key, ToJson(value));
    return members;
}

bool CanStore(const Json& value) {
    // A whole number outside int, such as 3000000000, is refused rather than stored as a float.
    return value.IsString() || (value.IsInteger() ? std::in_range<int>(value.AsInt64()) : value.IsNumber());
}

void SetFromJson(std::string_view key, const Json& value) {
    if (!CanStore(value)) value.Refuse("expected a number or a text, with a whole number within an int");
    // CanStore is the one rule: what it lets through, each reader below takes.
    if (value.IsInteger()) return SetInt(key, value.AsInt());
    if (value.IsNumber()) return SetFloat(key, value.AsFloat());
    SetString(key, value.AsString());
}

void Load(const std::filesystem::path& file) {
    // Saves earlier settings to their own file before `path` changes.
    Unload();
    path = file;
    pauseConnection = Application::PauseChanged().Connect([](bool paused) {
        if (paused) Save();
    });

    const std::optional<std::string> text = ReadWholeFile(path);
    std::error_code ignored;
    // Moved away so that a later Save does not overwrite contents that could not be read.
    if (!text && std::filesystem::exists(path, ignored)) SetDamagedFileAside(path, "it cannot be read");
    int damagedCount = 0;
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && !ReadEntry(line)) ++damagedCount;
    }
    // Reading went through the setters, which set the flag; without damage, memory matches the
    // file and nothing needs writing.
    unsaved = damagedCount > 0;
    if (unsaved) {
        // The damaged file is renamed first, so its bad lines survive there while Save writes a
        // new file of the good entries.
        SetDamagedFileAside(path, fmt::format("{} unreadable entries", damagedCount));
        Save();
    }
}

void Unload() {
    // Must come before the clearing, as it needs both `values` and `path`. Once `path` is empty,
    // Save does nothing.
    Save();
    Application::PauseChanged().Disconnect(std::exchange(pauseConnection, 0));
    values.clear();
    path.clear();
}

}  // namespace mibbo::StoredSettings
