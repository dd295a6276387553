#pragma once

#include <atomic>
#include <cstdint>

#include "engine/net/http_message.h"

// The blocking layer under Http, for code that has a thread of its own. The rules on addresses hold here:
// certificates are verified, plain http stays on loopback (after redirects too), loopback never goes
// through a proxy, and a request's headers and credentials never follow a redirect to another origin.

namespace mibbo {

/// Shared between a transfer and the thread that watches it.
struct TransferControl final {
    std::atomic<uint64_t> receivedBytes = 0;
    /// 0 while unknown.
    std::atomic<uint64_t> totalBytes = 0;
    /// Ends the transfer within a few hundredths of a second.
    std::atomic<bool> cancelled = false;
};

/// Failures are reported in the response, not thrown.
HttpResponse Transfer(const HttpRequest& request, TransferControl& control);

/// Whether something accepts a connection at the address. No request is sent.
bool CanConnect(const std::string& url, TransferControl& control);

}  // namespace mibbo
