#pragma once

#include <filesystem>
#include <string_view>

#include "engine/storage/files.h"

namespace mibbo::bake {

/// Makes the folders, and puts the file in place by renaming. Unlike the app's own files it is not
/// synced to disk: a bake writes thousands, and can write them again. Throws on failure.
void WriteOutputFile(const std::filesystem::path& path, std::string_view bytes);

/// A new, empty folder that is removed with its contents when this goes.
class WorkFolder final {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace mibbo::bake
