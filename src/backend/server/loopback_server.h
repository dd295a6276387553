#pragma once

#include <memory>
#include <string>
#include <thread>

#include "backend/server/router.h"

namespace httplib {
class Server;
}

namespace mibbo::backend {

struct Demand;

/// Who may come in.
struct Admission final {
    /// When set, every request must carry it in the header ServiceKey::kHeader, but for the files under
    /// `publicFolder`.
    std::string key = {};
    /// Such as "/documents/": what a browser may fetch without the key, for the pages that the app asks it to
    /// show.
    std::string publicFolder = {};
};

/// Serves a router on 127.0.0.1 from its own threads for as long as it lives, one request to a connection.
/// Before any route sees a request, it refuses a missing key, a foreign Host header (a web page can point
/// its own name at this machine), a foreign Origin and a body over the bound. A connection's time is bounded
/// as Connection says.
class LoopbackServer final {
public:
    static constexpr size_t kMostBodyBytes = 4 << 20;
    static constexpr size_t kWorkerCount = 6;

    /// Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
    LoopbackServer(Router router, int port = 0, Admission admission = {});
    ~LoopbackServer();

    /// `http://127.0.0.1:PORT`
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    Router router;
    Admission admission;
    int port = 0;
    std::unique_ptr<Demand> demand;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
};

}  // namespace mibbo::backend
