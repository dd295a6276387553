#pragma once

// The app proves itself to the service that it starts for itself with a key that is made afresh at each start
// and lives only in memory: never in a file, on a command line or in an environment. Every request to that
// service's origin carries it, from Http and from the video player alike, and no request to any other origin
// does, not even after a redirect.

#include <string>
#include <string_view>

#include "engine/net/url.h"

namespace mibbo::ServiceKey {

/// The header that carries it.
inline constexpr std::string_view kHeader = "Mibbo-Key";

/// From now on, requests to `origin` (such as `http://127.0.0.1:8080`) carry `key`. An empty key, or the
/// engine's shutdown, ends that. Any thread.
void Use(std::string origin, std::string key);

/// The key's header for a request to `url`, or nothing when the address is of another origin. Any thread.
NamedValues HeadersFor(std::string_view url);

}  // namespace mibbo::ServiceKey
