/*
 * Packs assets into one zip archive and keeps it in the cache like the outcome of a job.
 * PackBundle hashes the names and digests of the assets and calls Zip only if the cache has no
 * archive under that hash. Zip builds the archive in a scratch folder and reads it back as bytes.
 */
#include "bake/pipeline/bundle_packer.h"

#include <zip.h>

#include <deque>
#include <mutex>

#include "bake/files.h"

namespace mibbo::bake {
namespace {

// A DOS date holds the day in its low five bits and the month above them. This is day 1 of month 1
// in the format's year zero; plain 0 would name no valid day or month.
constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;
constexpr zip_uint32_t kDeflateLevel = 4;

// Judges by signatures in the first 256 bytes. In MP4-like files, ftyp follows a four-byte size,
// hence offset 4. A wrong guess costs space or time, never content.
bool IsCompressed(std::string_view bytes) {
    const auto start = bytes.substr(0, 256);
    return start.starts_with("OggS") || start.find("\x89PNG") != std::string_view::npos ||
           start.find("ftyp") == 4;
}

zip_t* CreateArchive(const std::filesystem::path& path) {
    // libzip 1.7 sets itself up unguarded in its first open; a second thread meanwhile gets a read-only
    // archive.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    return zip_open(path.c_str(), ZIP_CREATE, nullptr);
}

std::string Zip(const std::vector<BakedAsset>& assets, const Cache& cache) {
    const WorkFolder scratch;
    const auto path = scratch.Path() / "bundle.zip";
    // A deque leaves its elements in place as it grows, so the pointers given to libzip stay
    // valid. Declared before the archive, it is also destroyed after it.
    std::deque<std::string> contents;  // The archive reads them only as it closes.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(CreateArchive(path), zip_discard);
    if (!archive) throw std::runtime_error("cannot create " + path.string());

    for (const auto& asset : assets) {
        const std::string& bytes = contents.emplace_back(cache.Load(asset.blob));
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t added =
            zip_file_add(archive.get(), asset.name.Path().c_str(), source, ZIP_FL_ENC_UTF_8);
        if (added < 0) {
            // The archive takes over a source only when adding it succeeds.
            zip_source_free(source);
            throw std::runtime_error(asset.name.Path() + ": " + zip_strerror(archive.get()));
        }
        const auto index = static_cast<zip_uint64_t>(added);
        zip_set_file_compression(archive.get(), index, IsCompressed(bytes) ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 kDeflateLevel);
        zip_file_set_dostime(archive.get(), index, 0, kFirstDosDate, 0);
    }
    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    // A successful zip_close has freed the archive; after a failed one, zip_discard still has to.
    static_cast<void>(archive.release());
    return ReadWholeFile(path).value();
}

}  // namespace

Blob PackBundle(const std::vector<BakedAsset>& assets, const Cache& cache) {
    Hash recipe;
    recipe.Add("bundle");
    for (const auto& asset : assets) recipe.Add(asset.name.Path()).Add(asset.blob.sha256);
    const std::string hash = recipe.Hex();
    // Recall leaves out outcomes whose blobs are gone, so a lost archive is simply packed again.
    if (const auto earlier = cache.Recall(hash); !earlier.empty())
        return earlier.front().siteFiles.at(0).blob;

    const Blob blob = cache.Store(Zip(assets, cache));
    cache.Remember(hash, {.siteFiles = {{"bundle", blob}}});
    return blob;
}

}  // namespace mibbo::bake
