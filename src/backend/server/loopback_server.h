#pragma once

#include <memory>
#include <string>
#include <thread>

#include "backend/server/router.h"

namespace httplib {
class Server;
}

namespace mibbo::backend {

/// Serves a router on 127.0.0.1 from its own threads for as long as it lives. Before any route sees a
/// request, it refuses a foreign Host header (a web page can point its own name at this machine), a foreign
/// Origin and a body over the bound.
class LoopbackServer final {
public:
    static constexpr size_t kMostBodyBytes = 4 << 20;

    /// Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
    LoopbackServer(Router router, int port = 0);
    ~LoopbackServer();

    /// `http://127.0.0.1:PORT`
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    Router router;
    int port = 0;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
};

}  // namespace mibbo::backend
