#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mibbo::backend {

/// Failed sign-ins, counted for each address and for each caller. Past the first few, each failure makes the
/// next attempt wait twice as long, up to an hour: a parent who mistypes waits seconds, one who guesses waits
/// for ever. A day without failures forgets them. They are kept in memory, and a service that restarts
/// forgets them too. Safe from any thread; `now` is in Unix seconds.
class AttemptLimits final {
public:
    static constexpr int kFreeFailuresOfAnAddress = 3;
    /// More, for a caller may be a home whose members mistype different addresses.
    static constexpr int kFreeFailuresOfACaller = 10;
    static constexpr int64_t kLongestWaitSeconds = 60 * 60;

    /// Seconds before `address` may be tried from `caller`; 0 when it may now.
    int64_t SecondsToWait(std::string_view address, std::string_view caller, int64_t now) const;
    /// Seconds to wait, as SecondsToWait, or 0 when the attempt may go ahead, and it then counts as failed
    /// until it Succeeded. Counted at once, so that attempts made side by side cannot all pass one check.
    int64_t Begin(std::string_view address, std::string_view caller, int64_t now);
    /// Its owner knows the address again, which forgets its failures. Of the caller's, only this attempt's.
    void Succeeded(std::string_view address, std::string_view caller);

private:
    struct Failures {
        int count = 0;
        int64_t lastUnixSeconds = 0;
    };

    /// The longer of the address's wait and the caller's. The mutex is held.
    int64_t WaitOf(std::string_view address, std::string_view caller, int64_t now) const;
    int64_t WaitAfter(const std::string& key, int freeFailures, int64_t now) const;
    void Count(const std::string& key, int64_t now);

    mutable std::mutex mutex;
    std::unordered_map<std::string, Failures> failures;
};

}  // namespace mibbo::backend
