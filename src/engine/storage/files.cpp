/*
 * Replaces a file by writing a hidden sibling, syncing it, renaming it over the target and syncing
 * the folder. WholeFileWriter owns the sibling until Commit, and its destructor removes one that
 * was never committed. The other functions read files back, move damaged ones out of the way and
 * sweep up siblings, which they know by their suffix.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <utility>

#include "engine/core/log.h"

namespace mibbo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinishedSuffix = ".unfinished";

/// Until its folder is synced, a rename can be undone by a power cut.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

// `path` is declared before `unfinished`, so it is already set when the second initialiser reads
// it.
WholeFileWriter::WholeFileWriter(fs::path target, FileAccess access)
    : path(std::move(target)), unfinished(UnfinishedPathFor(path)) {
    // Ignored because a folder that could not be made also makes the open below fail, and that
    // error is reported.
    std::error_code reportedByOpen;
    fs::create_directories(path.parent_path(), reportedByOpen);
    // The mode is set at creation and survives the rename, so an owner-only file is at no moment
    // readable by others. The umask narrows 0666.
    descriptor = ::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                        access == FileAccess::OwnerOnly ? 0600 : 0666);
    if (descriptor < 0) Fail();
}

WholeFileWriter::~WholeFileWriter() {
    // Commit sets the descriptor to -1 once the file has its final name, and then there is nothing
    // to remove.
    if (descriptor < 0) return;
    ::close(descriptor);
    ::unlink(unfinished.c_str());
}

void WholeFileWriter::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes: if 4 of 10 go out, the loop goes on with the
        // other 6. An interrupted call is simply repeated.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail();
        if (written > 0) bytes.remove_prefix(written);
    }
}

void WholeFileWriter::Commit() {
    // Synced before the rename; otherwise a power cut could leave the new name on incomplete
    // contents. On failure the descriptor stays open, so the destructor still cleans up.
    if (::fsync(descriptor) != 0 || ::rename(unfinished.c_str(), path.c_str()) != 0) Fail();
    ::close(std::exchange(descriptor, -1));
    SyncFolder(path.parent_path());
}

void WholeFileWriter::Fail() const {
    // Taken before the other formatting, which could change errno.
    const std::string reason = std::generic_category().message(errno);
    throw StorageError(fmt::format("cannot write {}: {}", path.string(), reason));
}

void WriteWholeFile(const fs::path& path, std::string_view bytes, FileAccess access) {
    WholeFileWriter writer(path, access);
    writer.Append(bytes);
    writer.Commit();
}

void MakeWritableFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // An existing folder counts as success above even if it is read-only. Making files in it needs
    // both write and search permission.
    if (!error && ::access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        throw StorageError(
            fmt::format("cannot write to the folder {}: {}", folder.string(), error.message()));
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string bytes;
    std::array<char, 64 << 10> chunk;
    ssize_t count = 0;
    while ((count = ::read(descriptor, chunk.data(), chunk.size())) != 0) {
        if (count > 0) bytes.append(chunk.data(), count);
        if (count < 0 && errno != EINTR) break;
    }
    ::close(descriptor);
    // Zero means the end was reached; a negative count means the loop broke off on an error, and
    // partial contents are not returned.
    if (count < 0) return std::nullopt;
    return bytes;
}

std::optional<Json> ReadJsonFile(const fs::path& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text || text->empty()) return std::nullopt;
    std::optional<Json> value = Json::TryParse(*text);
    if (!value) SetDamagedFileAside(path, "it is not JSON");
    return value;
}

void SetDamagedFileAside(const fs::path& path, std::string_view reason) {
    std::error_code error;
    // The rename replaces an earlier .damaged file, so just the latest is kept.
    fs::rename(path, fs::path(path) += ".damaged", error);
    Log::Warning("[Storage] {} is damaged ({}) and {}", path.string(), reason,
                 error ? "cannot be set aside: " + error.message() : "was set aside");
}

fs::path UnfinishedPathFor(const fs::path& path) {
    static std::atomic<uint64_t> count = 0;
    // Process id and counter keep names apart between processes and threads: the first one in
    // process 42 is ".42-1.unfinished". Staying in the target's folder keeps the rename within one
    // file system.
    return path.parent_path() / fmt::format(".{}-{}{}", ::getpid(), ++count, kUnfinishedSuffix);
}

void RemoveUnfinishedFiles(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && entry != end; entry.increment(error)) {
        if (entry->path().native().ends_with(kUnfinishedSuffix)) ::unlink(entry->path().c_str());
    }
}

}  // namespace mibbo
