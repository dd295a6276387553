#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/json.h"

// Files are written whole: whenever the process dies or the disk fills, a reader finds the old contents
// or the new, never a mixture. Everything here may be called from any thread.

namespace mibbo {

/// A file or folder that cannot be written. The message is one line, fit to show as it is.
class StorageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FileAccess { Ordinary, OwnerOnly };

/// A file written piece by piece that takes its name only at Commit. Destroyed before that, it leaves
/// nothing behind. Missing folders are made. Every call throws StorageError.
class WholeFileWriter final {
public:
    explicit WholeFileWriter(std::filesystem::path path, FileAccess access = FileAccess::Ordinary);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    void Append(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path path;
    std::filesystem::path unfinished;
    int descriptor = -1;
};

/// Throws StorageError, and then leaves the old contents.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes,
                    FileAccess access = FileAccess::Ordinary);

/// Makes the folder if need be. Throws StorageError when files cannot be made in it.
void MakeWritableFolder(const std::filesystem::path& folder);

/// Nothing when there is no such file or it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Nothing when the file is absent or empty. One that is not JSON is set aside, and also gives nothing.
std::optional<Json> ReadJsonFile(const std::filesystem::path& path);

/// Logs the reason and renames the file to NAME.damaged, where someone can still look at it.
void SetDamagedFileAside(const std::filesystem::path& path, std::string_view reason);

/// A new name beside `path`, for contents that are not ready to replace it.
std::filesystem::path UnfinishedPathFor(const std::filesystem::path& path);
/// Removes what writers in a killed process left under the folder. No writer may be at work there.
void RemoveUnfinishedFiles(const std::filesystem::path& folder);

}  // namespace mibbo
