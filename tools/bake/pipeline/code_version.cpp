/*
 * Hashes the text of source files into a version. When there are no files, or one is unreadable or
 * newer than the running program, it gives a version of the program instead. That one is made once
 * per process, from the paths and write times of the executable and its loaded libraries.
 */
#include "bake/pipeline/code_version.h"

#include <link.h>

#include <algorithm>
#include <set>

#include "bake/files.h"
#include "bake/hash.h"

namespace mibbo::bake {
namespace {

namespace fs = std::filesystem;

struct Program {
    std::string version;
    fs::file_time_type builtAt = fs::file_time_type::min();
};

Program DescribeProgram() {
    // The main program comes up in the walk below with an empty name, which does not exist as a
    // path, so it is taken from /proc/self/exe instead.
    std::vector<fs::path> files{fs::read_symlink("/proc/self/exe")};
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            if (fs::exists(library->dlpi_name)) {
                static_cast<std::vector<fs::path>*>(list)->emplace_back(library->dlpi_name);
            }
            return 0;
        },
        &files);

    Program program;
    Hash hash;
    for (const auto& file : files) {
        const auto writtenAt = fs::last_write_time(file);
        hash.Add(file.string()).Add(std::to_string(writtenAt.time_since_epoch().count()));
        program.builtAt = std::max(program.builtAt, writtenAt);
    }
    program.version = hash.Hex();
    return program;
}

}  // namespace

std::string CodeVersion(const fs::path& projectRoot, const std::vector<std::string>& paths) {
    static const Program program = DescribeProgram();

    // A set puts the files in path order and drops duplicates, so neither the order of `paths` nor
    // that of the directory walk changes the hash.
    std::set<fs::path> files;
    for (const auto& path : paths) {
        if (!fs::is_directory(projectRoot / path)) {
            files.insert(projectRoot / path);
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(projectRoot / path)) {
            const auto extension = entry.path().extension();
            if (extension == ".cpp" || extension == ".h") files.insert(entry.path());
        }
    }
    if (files.empty()) return program.version;

    Hash hash;
    for (const auto& file : files) {
        const auto text = ReadWholeFile(file);
        if (!text || fs::last_write_time(file) > program.builtAt) return program.version;
        hash.Add(*text);
    }
    return hash.Hex();
}

}  // namespace mibbo::bake
