#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace mibbo {

/// A bundle that is not what its manifest says.
class DamagedBundle final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An open bundle file. Entries are read into memory, never unpacked to disk. Thread-safe; every
/// call throws `DamagedBundle`.
class BundleArchive final {
public:
    explicit BundleArchive(const std::filesystem::path& file);
    /// `bytes` must outlive it.
    explicit BundleArchive(std::string_view bytes);
    ~BundleArchive();
    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

    std::vector<std::string> EntryNames() const;
    /// The entry must have exactly `size` bytes, and a matching checksum.
    std::string Read(const std::string& entry, std::uint64_t size) const;

private:
    zip* archive = nullptr;
    mutable std::mutex mutex;
};

}  // namespace mibbo
