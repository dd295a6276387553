#include "engine/net/service_key.h"

#include <mutex>

#include "engine/core/frame.h"

namespace mibbo::ServiceKey {
namespace {

struct Held {
    std::mutex mutex;
    std::string origin;
    std::string key;
};

Held& Current() {
    static Held held;
    return held;
}

const FrameHook kShutdown{Phase::Shutdown, [] { Use({}, {}); }};

}  // namespace

void Use(std::string origin, std::string key) {
    Held& held = Current();
    const std::scoped_lock lock(held.mutex);
    held.origin = key.empty() ? std::string() : std::move(origin);
    held.key = std::move(key);
}

NamedValues HeadersFor(std::string_view url) {
    const std::optional<Url> parsed = Url::Parse(url);
    Held& held = Current();
    const std::scoped_lock lock(held.mutex);
    if (held.key.empty() || !parsed || parsed->Origin() != held.origin) return {};
    return {{std::string(kHeader), held.key}};
}

}  // namespace mibbo::ServiceKey
