/*
 * Puts output files in place whole, and provides temporary folders that last as long as their
 * object.
 */
#include "bake/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace mibbo::bake {

void WriteOutputFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The thread id keeps threads writing the same path apart, and a sibling name keeps the rename
    // within one folder.
    const auto temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    // Tested after closing, because buffered bytes may fail only when flushed.
    if (!file) {
        std::filesystem::remove(temporary);
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(temporary, path);
}

WorkFolder::WorkFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "mibbo-bake-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path = pattern;
}

WorkFolder::~WorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace mibbo::bake
