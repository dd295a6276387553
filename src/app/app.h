#pragma once

#include <filesystem>
#include <memory>

#include "app/options.h"

namespace mibbo::backend {
class LocalService;
}

namespace mibbo::app {

/// Takes a local time such as 2027-03-10T21:00:00. Throws std::invalid_argument for anything else.
void SetWallClock(const std::string& localTime);

/// Everything that the window and the driver share. One at a time: it opens the data folder and starts the
/// local service, and its destruction closes the app as the window's close button would.
class App final {
public:
    /// Throws when the options or the data folder cannot be used.
    explicit App(Options options);
    ~App();

    /// Begins to load the first scene. From here on the host steps frames.
    void Start();

private:
    /// Its own member, so that a constructor that throws still shuts the engine down.
    struct EngineGuard {
        ~EngineGuard();
    };

    void ConnectService();
    static std::filesystem::path CacheFolder();

    Options options;
    std::unique_ptr<backend::LocalService> service;
    EngineGuard engine;
};

}  // namespace mibbo::app
