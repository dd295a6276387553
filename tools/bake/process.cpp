/*
 * Starts a program with one end of a socket pair as its standard input and a log file in its
 * folder as its output, feeds it, then waits for it. The order of the closes matters: the
 * program's end is closed here before feeding, and our own before waiting. A failure of the input
 * callback is held back until the program has been waited for, so that no child is left behind.
 */
#include "bake/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <future>
#include <sstream>
#include <system_error>

namespace mibbo::bake {
namespace {

bool Send(int channel, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(channel, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // An interrupted call sent nothing, so the loop tries the same bytes again.
        if (sent < 0 && errno != EINTR) return false;
        if (sent > 0) bytes = bytes.subspan(static_cast<std::size_t>(sent));
    }
    return true;
}

/// Each piece is made while the program reads the one before. Stops early when the program no longer
/// reads; its exit status then tells why.
void Feed(int channel, const ProgramInput& input) {
    // The sending thread reads `copy`, so it is refilled only after `get` has waited for that
    // thread. It is declared before `sending` and so outlives it: the future's destructor waits
    // for the last piece, also when `input` throws.
    std::vector<std::byte> copy;
    std::future<bool> sending;
    for (std::span<const std::byte> piece = input(); !piece.empty(); piece = input()) {
        if (sending.valid() && !sending.get()) return;
        copy.assign(piece.begin(), piece.end());
        sending = std::async(std::launch::async, Send, channel, std::span(copy));
    }
}

}  // namespace

void RunProgram(std::vector<std::string> arguments, const std::filesystem::path& folder,
                const ProgramInput& input) {
    constexpr const char* kLogName = "program.log";
    // These point into `arguments`, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Not a pipe, as writing to one that has no reader raises a signal.
    std::array<int, 2> channel{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot run " + arguments[0]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child, so the log's relative name is opened inside
    // `folder`, and errors then follow output into it.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kLogName, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, a program that stops reading would go unnoticed, and `Send` could
    // block for ever on a full buffer.
    close(channel[1]);
    std::exception_ptr inputFailure;
    try {
        if (error == 0 && input) Feed(channel[0], input);
    } catch (...) {
        inputFailure = std::current_exception();
    }
    // This is the end of input for the program. One that reads until the end would otherwise never
    // exit, and the wait below would hang.
    close(channel[0]);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);

    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (inputFailure) std::rethrow_exception(inputFailure);
    // The raw status is 0 only for a normal exit with code 0; death by a signal gives another
    // value.
    if (status == 0) return;
    std::ostringstream printed;
    printed << std::ifstream(folder / kLogName).rdbuf();
    throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], printed.str()));
}

}  // namespace mibbo::bake
