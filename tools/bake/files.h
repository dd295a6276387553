#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mibbo::bake {

/// Nothing when the file cannot be read.
std::optional<std::string> ReadWhole(const std::filesystem::path& path);

/// Makes the folders, and puts the file in place by renaming. Unlike the app's own files it is not
/// synced to disk: a bake writes thousands, and can write them again. Throws on failure.
void WriteWhole(const std::filesystem::path& path, std::string_view bytes);

/// A new, empty folder that is removed with its contents when this goes.
class TemporaryFolder final {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace mibbo::bake
