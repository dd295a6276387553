#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/net/url.h"

namespace mibbo {

struct HttpRequest final {
    /// https anywhere, or http on loopback.
    std::string url;
    std::string method = "GET";
    NamedValues headers = {};
    std::string body = {};
    /// When set, a successful reply goes whole into this file and not into the response. After a failure
    /// the file is as it was.
    std::filesystem::path saveTo = {};
    /// A longer reply is a failure.
    uint64_t maxBytes = 16 << 20;
    /// Real seconds that connecting may take, and that the other side may then stay silent.
    int timeoutSeconds = 15;
    std::string user = {};
    std::string password = {};
    /// Also accepts an ftp address, which is fetched in binary mode. Only for addresses that are our own.
    bool allowFtp = false;
};

struct HttpResponse final {
    /// The whole reply arrived, and its status is not an error.
    bool Ok() const { return error.empty(); }
    /// By its name in lower case; empty when absent.
    std::string Header(std::string_view name) const { return ValueOf(headers, name); }

    /// 0 when no whole reply arrived.
    int status = 0;
    /// The server's last status line, such as "226 Transfer complete".
    std::string statusText = {};
    NamedValues headers = {};
    /// Also for an error status.
    std::string body = {};
    /// The address that answered, after redirects.
    std::string url = {};
    std::string error = {};
};

}  // namespace mibbo
