/*
 * Collects entries in one list that Record appends to and Take empties, both under the mutex. The
 * atomic flag is tested before any work, so recording costs little until Start.
 */
#include "engine/core/trace.h"

#include <atomic>
#include <cmath>
#include <mutex>

#include "engine/core/time.h"

namespace mibbo::Trace {
namespace {

std::atomic<bool> on = false;
std::mutex mutex;
Json::Array entries;

}  // namespace

void Start() {
    on = true;
}

bool IsOn() {
    return on;
}

void Record(std::string_view kind, std::string_view name, Json::Object details) {
    if (!on) return;
    // Rounded to milliseconds: frame 1, at 0.01666 s, is recorded as 0.017.
    Json::Object entry{{"t", std::round(Time::UnscaledNow() * 1000) / 1000}, {"kind", kind}, {"name", name}};
    std::ranges::move(details, std::back_inserter(entry));
    const std::scoped_lock lock(mutex);
    entries.emplace_back(std::move(entry));
}

Json::Array Take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(entries, {});
}

}  // namespace mibbo::Trace
