/*
 * Opens a zip bundle from a file or from bytes in memory, lists its entries and reads them whole
 * through libzip. Both reading methods hold the mutex for their full length, because they share
 * one libzip handle that two threads must not use at once. What cannot be opened or read, or
 * differs from the expected size, surfaces as DamagedBundle.
 */
#include "engine/assets/bundle_archive.h"

#include <zip.h>

#include <memory>

namespace mibbo {

BundleArchive::BundleArchive(const std::filesystem::path& file)
    : archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr)) {
    if (!archive) throw DamagedBundle("cannot open the bundle " + file.string());
}

BundleArchive::BundleArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (archive) return;
    // An opened archive owns its source, but after a failed open it is still ours to free.
    zip_source_free(source);
    throw DamagedBundle("the bundle is not an archive");
}

BundleArchive::~BundleArchive() {
    zip_discard(archive);
}

std::vector<std::string> BundleArchive::EntryNames() const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> names(static_cast<std::size_t>(zip_get_num_entries(archive, 0)));
    for (std::size_t index = 0; index < names.size(); ++index) {
        const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        if (!name) throw DamagedBundle("an entry of the bundle has no name");
        names[index] = name;
    }
    return names;
}

std::string BundleArchive::Read(const std::string& entry, std::uint64_t size) const {
    const std::scoped_lock lock(mutex);
    zip_stat_t facts;
    // A wrong size is refused here, before the buffer for it is allocated.
    if (zip_stat(archive, entry.c_str(), 0, &facts) != 0 || facts.size != size) {
        throw DamagedBundle("the bundle lacks " + entry);
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, facts.index, 0),
                                                                  zip_fclose);
    std::string bytes(size, '\0');
    // For a size of 5 the first read must return 5 and the second 0; a failed checksum makes the
    // second -1.
    std::uint8_t beyond = 0;
    // The checksum is compared only by a read that meets the end.
    if (!file || zip_fread(file.get(), bytes.data(), size) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw DamagedBundle("the bundle's " + entry + " is damaged");
    }
    return bytes;
}

}  // namespace mibbo
