/*
 * Keeps results on disk in two shelves: blobs, named by the SHA-256 of their bytes, and jobs,
 * which lists the outcomes of each item hash, newest first. Recall returns only outcomes whose
 * blobs are all present, and Load checks the bytes themselves. PathOf notes each hash it is asked
 * for, and Trim spares the files with those names. Trim therefore belongs after the baking, when
 * no other thread uses the cache, as it reads that set without the lock.
 */
#include "bake/pipeline/cache.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>
#include <type_traits>

#include "bake/files.h"
#include "engine/crypto/digest.h"

namespace mibbo::bake {
namespace {

/// Enough to switch between a few branches without baking again.
constexpr std::size_t kOutcomesPerItem = 8;

/// Reads or writes a record, so that its layout is stated once.
template <class Stream>
struct Record {
    static constexpr bool kReading = std::is_same_v<Stream, std::istringstream>;
    Stream& stream;

    template <class... Values>
    void All(Values&... values) {
        (One(values), ...);
    }
    void One(std::string& text) {
        if constexpr (kReading) {
            // Quoting keeps spaces and quotation marks inside a text from ending it early.
            stream >> std::quoted(text);
        } else {
            stream << std::quoted(text) << ' ';
        }
    }
    void One(std::uint64_t& number) {
        if constexpr (kReading) {
            stream >> number;
        } else {
            stream << number << ' ';
        }
    }
    template <class T>
    void One(std::vector<T>& list) {
        std::uint64_t count = list.size();
        One(count);
        // While reading, the count comes from the file and elements are appended. The check of the
        // stream ends the loop if a damaged record claims more elements than it has.
        for (std::uint64_t i = 0; i < count && stream; ++i) One(kReading ? list.emplace_back() : list[i]);
    }
    void One(Fact& fact) {
        // Stored as a number, so renumbering the topics would change the meaning of records
        // already on disk.
        auto topic = static_cast<std::uint64_t>(fact.topic);
        All(topic, fact.question, fact.answer);
        fact.topic = static_cast<Fact::Topic>(topic);
    }
    // The order of the fields is the file layout; changing it makes existing records unreadable or
    // misread.
    void One(Blob& blob) { All(blob.sha256, blob.size); }
    void One(AssetName& name) { All(name.kind, name.key); }
    void One(BakedAsset& asset) { All(asset.name, asset.blob, asset.dependencies); }
    void One(SiteFile& file) { All(file.path, file.blob); }
    void One(Outcome& outcome) { All(outcome.facts, outcome.assets, outcome.siteFiles); }
};

}  // namespace

Cache::Cache(std::filesystem::path folder) : folder(std::move(folder)) {}

Blob Cache::Store(std::string_view bytes) const {
    Blob blob{ToHex(Sha256(bytes)), bytes.size()};
    // Equal bytes share one file. Holds compares only the size, so damage that keeps the size is
    // left for Load to find.
    if (!Holds(blob)) WriteOutputFile(PathOf("blobs", blob.sha256), bytes);
    return blob;
}

std::string Cache::Load(const Blob& blob) const {
    const auto path = PathOf("blobs", blob.sha256);
    auto bytes = ReadWholeFile(path);
    if (bytes && ToHex(Sha256(*bytes)) == blob.sha256) return std::move(*bytes);
    // With the blob gone, Recall drops the outcomes that name it, and the next bake makes them
    // anew.
    std::filesystem::remove(path);
    throw std::runtime_error(path.string() + " was damaged; bake again");
}

void Cache::CopyOut(const Blob& blob, const std::filesystem::path& file) const {
    // A copy takes the blob's date, by which the next bake knows it without reading it.
    const auto date = std::filesystem::last_write_time(PathOf("blobs", blob.sha256));
    std::error_code absent;
    // For a missing file the size is the largest possible value, which matches no blob, so the
    // date of a missing file is never asked for.
    if (std::filesystem::file_size(file, absent) == blob.size &&
        std::filesystem::last_write_time(file) == date)
        return;
    WriteOutputFile(file, Load(blob));
    std::filesystem::last_write_time(file, date);
}

std::vector<Outcome> Cache::Recall(const std::string& itemHash) const {
    std::istringstream stream(ReadWholeFile(PathOf("jobs", itemHash)).value_or(""));
    std::vector<Outcome> outcomes;
    Record<std::istringstream>{stream}.One(outcomes);
    // A missing or empty record fails to yield even a count, so it ends here just like a damaged
    // one.
    if (!stream) return {};
    std::erase_if(outcomes, [this](const Outcome& outcome) {
        const auto held = [this](const auto& output) { return Holds(output.blob); };
        return !std::ranges::all_of(outcome.assets, held) || !std::ranges::all_of(outcome.siteFiles, held);
    });
    return outcomes;
}

void Cache::Remember(const std::string& itemHash, const Outcome& outcome) const {
    auto outcomes = Recall(itemHash);
    outcomes.insert(outcomes.begin(), outcome);
    // Recall gives at most eight, so with the new one there are at most nine, and dropping the
    // oldest is enough.
    if (outcomes.size() > kOutcomesPerItem) outcomes.pop_back();
    std::ostringstream stream;
    Record<std::ostringstream>{stream}.One(outcomes);
    WriteOutputFile(PathOf("jobs", itemHash), stream.str());
}

void Cache::Trim(std::uintmax_t spareBytes) const {
    namespace fs = std::filesystem;
    const auto yesterday = fs::file_time_type::clock::now() - std::chrono::days(1);
    std::error_code absent;
    // A missing marker has the earliest possible date, so the first call goes ahead. After that,
    // trimming happens at most once a day.
    if (fs::last_write_time(folder / "trimmed", absent) > yesterday) return;
    WriteOutputFile(folder / "trimmed", "");

    // Newest first, so the budget goes to recent files. The paths are collected before any is
    // removed, so the folder does not change during the walk.
    std::multimap<fs::file_time_type, fs::path, std::greater<>> spare;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file(absent) && !hashesInUse.contains(file.path().filename()))
            spare.emplace(file.last_write_time(absent), file.path());
    }
    std::uintmax_t bytes = 0;
    for (const auto& [writtenAt, file] : spare) {
        if (const auto size = fs::file_size(file, absent); !absent) bytes += size;
        // With 100 spare bytes and old files of 60, 50 and 10, the first stays; the totals of 110
        // and 120 remove the others. Files younger than a day stay even beyond the budget.
        if (bytes > spareBytes && writtenAt < yesterday) fs::remove(file, absent);
    }
}

std::filesystem::path Cache::PathOf(std::string_view shelf, const std::string& hash) const {
    const std::scoped_lock lock(mutex);
    // Noted even when the file does not exist yet, which covers files about to be written.
    hashesInUse.insert(hash);
    // The first two characters name a subfolder, so ab12 in blobs lies at blobs/ab/ab12 and no
    // single folder grows huge.
    return folder / shelf / hash.substr(0, 2) / hash;
}

bool Cache::Holds(const Blob& blob) const {
    std::error_code absent;
    return std::filesystem::file_size(PathOf("blobs", blob.sha256), absent) == blob.size;
}

}  // namespace mibbo::bake
