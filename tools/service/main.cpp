/*
 * Runs the local service as a process that another program can start and stop. It reads the
 * options, blocks the ending signals, locks the data folder, starts the service and prints its
 * origin, then sleeps until a signal comes. Leaving `main` destroys the service before the lock,
 * so the folder stays locked for as long as the service exists.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "backend/local_service.h"
#include "engine/core/application.h"
#include "engine/storage/folder_lock.h"

int main(int argc, char** argv) try {
    mibbo::backend::ServiceOptions options{.siteFolder = mibbo::Application::RootFolder() / "site"};
    CLI::App commandLine(
        "Mibbo's local service on 127.0.0.1. Prints its origin, then runs until interrupted.");
    commandLine.add_option("--port", options.port, "Port to listen on (default: a free one)")
        ->check(CLI::Range(0, 65535));
    commandLine
        .add_option("--data-dir", options.dataFolder, "State is kept in the folder `service` under it")
        ->required();
    commandLine.add_option("--site", options.siteFolder, "Folder to serve in place of the baked site")
        ->check(CLI::ExistingDirectory);
    commandLine
        .add_option("--version-file", options.versionFile,
                    "Version file to serve, such as one of tools/service/fixtures")
        ->check(CLI::ExistingFile);
    commandLine.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("mibbo-service: {}\n", error.what());
    });
    // Returns from `main` at once on bad options or `--help`, before any folder is locked.
    CLI11_PARSE(commandLine, argc, argv);
    options.dataFolder /= "service";

    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const mibbo::FolderLock lock(options.dataFolder);
    const mibbo::backend::LocalService service(options);
    fmt::print("{}\n", service.Origin());
    // Output to a pipe is held in a buffer, so without this a parent process could wait forever
    // for the origin.
    std::fflush(stdout);
    int heard = 0;
    // Gives 0 once a signal is taken, which becomes the exit code. Returning normally lets the
    // destructors run, which the signals' default action would not.
    return sigwait(&endings, &heard);
} catch (const std::exception& error) {
    fmt::print(stderr, "mibbo-service: {}\n", error.what());
    return 1;
}
