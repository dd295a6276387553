#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/url.h"

namespace mibbo {
class Json;
}

namespace mibbo::backend {

struct Request final {
    std::string method;  ///< HEAD arrives as GET.
    std::string origin;  ///< The service as the client named it: `http://127.0.0.1:8080`.
    std::string path;    ///< Unescaped.
    std::string caller;  ///< The address that the connection comes from.
    NamedValues query;
    std::string authorization;
    std::string cookie;
    std::string body;
};

struct Reply final {
    static Reply OfJson(const Json& value, int status = 200);
    /// `{"errCode": status, "errMsg": reason, "show": false}`. The reason is a word for programs to test.
    static Reply Refusal(int status, std::string_view reason);

    int status = 200;
    std::string contentType = "text/plain";
    std::string body = {};
    NamedValues headers = {};
    /// Sent in place of the body, whole or by range.
    std::filesystem::path file = {};
};

/// Handlers run on several threads at once, and may throw: the client then gets 500.
class Router final {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// A path that ends in "/" also takes everything under it. The first route that fits answers.
    void Get(std::string path, Handler handler) {
        routes.push_back({"GET", std::move(path), std::move(handler)});
    }
    void Post(std::string path, Handler handler) {
        routes.push_back({"POST", std::move(path), std::move(handler)});
    }

    Reply Answer(const Request& request) const;

private:
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
    };

    std::vector<Route> routes;
};

}  // namespace mibbo::backend
