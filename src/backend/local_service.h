#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The stand-in for every remote host: event log, version file, accounts, the video zone and the site's
// files. It listens on 127.0.0.1 only, works on threads of its own and touches nothing of the running game.
// README.md in this folder lists the routes.

namespace mibbo::backend {

/// The machine's own clock, which the driver does not move.
int64_t RealUnixSeconds();

struct ServiceOptions final {
    /// The service's own state. Nothing is written there before a request needs it.
    std::filesystem::path dataFolder;
    /// The baked site: bundles, films and documents.
    std::filesystem::path siteFolder;
    /// 0 takes a free one.
    int port = 0;
    /// Served as the version file while it exists. Empty means `version.json` in the data folder.
    std::filesystem::path versionFile = {};
    /// What tokens and signatures expire by.
    std::function<int64_t()> unixSeconds = RealUnixSeconds;
    /// When set, only requests that carry it are answered, as ServiceKey sends it, but for the documents
    /// that a browser is asked to show. Empty lets in any program on this machine.
    std::string key = {};
};

/// Answers from construction to destruction.
class LocalService final {
public:
    /// Throws std::runtime_error when the port cannot be had.
    explicit LocalService(ServiceOptions options);
    ~LocalService();

    /// `http://127.0.0.1:PORT`
    std::string Origin() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace mibbo::backend
