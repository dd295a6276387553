/*
 * Feeds each line of standard input to the driver and prints its reply, until a command quits or
 * the input ends.
 */
#include <iostream>

#include "drive/driver.h"
#include "engine/core/faults.h"

namespace {

bool AnswerCommands(const mibbo::app::Options& options) {
    mibbo::drive::Driver driver(options);
    std::string line;
    while (!driver.HasQuit() && std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // std::endl flushes, so whoever waits at the other end of a pipe has the reply before
        // sending more.
        std::cout << driver.Execute(line).Dump() << std::endl;
    }
    return driver.AllWereOk();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace mibbo;
    return app::RunProgram(app::Program::Driver, argc, argv, [](const app::Options& options) {
        // Faults are counted last, because closing the app can cause them too.
        return AnswerCommands(options) && Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
