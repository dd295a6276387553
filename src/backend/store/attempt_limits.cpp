/*
 * Slows repeated attempts by keeping a count and the time of the last one under two keys, one for
 * the address and one for the caller. Begin looks up the longer wait and, if there is none, counts
 * the attempt under both keys within the same hold of the mutex; Succeeded later takes it back.
 * The private methods use the shared map without locking, so the public ones must lock first.
 */
#include "backend/store/attempt_limits.h"

#include <algorithm>

namespace mibbo::backend {
namespace {

constexpr int64_t kForgetAfterSeconds = 24 * 60 * 60;
/// So that a flood of made-up addresses cannot fill the memory.
constexpr size_t kMostRemembered = 10'000;

std::string AddressKey(std::string_view address) {
    // As the accounts compare addresses.
    std::string key = "address ";
    for (const char c : address) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// The prefix keeps a caller apart from an address with the same text, as both kinds share one map.
std::string CallerKey(std::string_view caller) {
    return "caller " + std::string(caller);
}

}  // namespace

int64_t AttemptLimits::SecondsToWait(std::string_view address, std::string_view caller, int64_t now) const {
    const std::scoped_lock lock(mutex);
    return WaitOf(address, caller, now);
}

int64_t AttemptLimits::Begin(std::string_view address, std::string_view caller, int64_t now) {
    const std::scoped_lock lock(mutex);
    // A refused attempt is not counted, so trying again too early does not lengthen the wait.
    if (const int64_t wait = WaitOf(address, caller, now); wait > 0) return wait;
    Count(AddressKey(address), now);
    Count(CallerKey(caller), now);
    return 0;
}

void AttemptLimits::Succeeded(std::string_view address, std::string_view caller) {
    const std::scoped_lock lock(mutex);
    failures.erase(AddressKey(address));
    if (const auto found = failures.find(CallerKey(caller));
        found != failures.end() && --found->second.count <= 0)
        failures.erase(found);
}

int64_t AttemptLimits::WaitOf(std::string_view address, std::string_view caller, int64_t now) const {
    return std::max(WaitAfter(AddressKey(address), kFreeFailuresOfAnAddress, now),
                    WaitAfter(CallerKey(caller), kFreeFailuresOfACaller, now));
}

int64_t AttemptLimits::WaitAfter(const std::string& key, int freeFailures, int64_t now) const {
    const auto found = failures.find(key);
    if (found == failures.end() || now - found->second.lastUnixSeconds >= kForgetAfterSeconds) return 0;
    const int past = found->second.count - freeFailures;
    if (past <= 0) return 0;
    // With 3 free failures the 4th gives 1 << 1 = 2 seconds, the 5th gives 4, and the 15th gives
    // 4096, cut to 3600. Capping the shift at 20 keeps a large count from overflowing it.
    const int64_t wait = std::min(int64_t{1} << std::min(past, 20), kLongestWaitSeconds);
    return std::max<int64_t>(found->second.lastUnixSeconds + wait - now, 0);
}

void AttemptLimits::Count(const std::string& key, int64_t now) {
    if (failures.size() >= kMostRemembered && !failures.contains(key)) {
        // No wait outlasts an hour, so entries this old hold nobody back and can go first. If that
        // frees no room, the entry with the oldest failure makes way.
        std::erase_if(failures, [now](const auto& entry) {
            return now - entry.second.lastUnixSeconds >= kLongestWaitSeconds;
        });
        if (failures.size() >= kMostRemembered)
            failures.erase(std::ranges::min_element(
                failures, {}, [](const auto& entry) { return entry.second.lastUnixSeconds; }));
    }
    Failures& counted = failures[key];
    if (now - counted.lastUnixSeconds >= kForgetAfterSeconds) counted.count = 0;
    ++counted.count;
    counted.lastUnixSeconds = now;
}

}  // namespace mibbo::backend
