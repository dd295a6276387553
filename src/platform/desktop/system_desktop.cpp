#include <SDL.h>
#include <dbus/dbus.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "platform/desktop/desktop.h"

namespace mibbo::platform {
namespace {

constexpr int kBusTimeoutMilliseconds = 2000;

/// Starts a program with no shell between, and with none of this process's files but its error stream.
std::optional<pid_t> Spawn(std::vector<std::string> words, int output = STDERR_FILENO) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error == 0) return child;
    Log::Warning("[Desktop] Cannot start {}: {}", words[0], std::generic_category().message(error));
    return std::nullopt;
}

/// Takes a fifth of a second.
bool QueryHandler(const std::string& scheme) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    const std::optional<pid_t> query =
        Spawn({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme}, ends[1]);
    close(ends[1]);
    char first = '\n';
    const bool named = read(ends[0], &first, 1) == 1 && first != '\n';
    if (query) waitpid(*query, nullptr, 0);
    close(ends[0]);
    return named;
}

/// An opener that finds no browser says so within moments. One that is still busy after that has found
/// one, and may live as long as the browser that it started.
bool AwaitOpener(pid_t opener) {
    constexpr auto kPatience = std::chrono::seconds(3);
    constexpr auto kPoll = std::chrono::milliseconds(50);
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    int status = 0;
    while (std::chrono::steady_clock::now() < giveUp) {
        if (waitpid(opener, &status, WNOHANG) == opener) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(kPoll);
    }
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

/// The call of the Desktop Notifications protocol, with no actions or hints.
DBusMessage* NewNotifyCall(const char* title, const char* text) {
    constexpr const char* kService = "org.freedesktop.Notifications";
    DBusMessage* call =
        dbus_message_new_method_call(kService, "/org/freedesktop/Notifications", kService, "Notify");
    const char* application = "Mibbo";
    const char* icon = "";
    const dbus_uint32_t replacesNone = 0;
    const dbus_int32_t usualDuration = -1;
    dbus_message_append_args(call, DBUS_TYPE_STRING, &application, DBUS_TYPE_UINT32, &replacesNone,
                             DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING, &text,
                             DBUS_TYPE_INVALID);
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call, &arguments);
    for (const char* itemType : {"s", "{sv}"}) {
        DBusMessageIter empty;
        dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, itemType, &empty);
        dbus_message_iter_close_container(&arguments, &empty);
    }
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &usualDuration);
    return call;
}

bool NotifyOverBus(const std::string& title, const std::string& text) {
    // Asked for "the session bus" where there is none, the library would launch one.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // It aborts on text that is not UTF-8.
    if (!address || !dbus_validate_utf8(title.c_str(), nullptr) || !dbus_validate_utf8(text.c_str(), nullptr))
        return false;
    DBusConnection* bus = dbus_connection_open_private(address, nullptr);
    if (!bus) return false;

    DBusMessage* call = NewNotifyCall(title.c_str(), text.c_str());
    DBusMessage* reply = dbus_bus_register(bus, nullptr) ? dbus_connection_send_with_reply_and_block(
                                                               bus, call, kBusTimeoutMilliseconds, nullptr)
                                                         : nullptr;
    const bool shown = reply != nullptr;
    if (reply) dbus_message_unref(reply);
    dbus_message_unref(call);
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return shown;
}

class SystemDesktop final : public Desktop {
public:
    Future<bool> Open(const std::string& url) override {
        const std::optional<pid_t> opener = Spawn({"xdg-open", url});
        if (!opener) {
            const Promise<bool> none;
            none.Succeed(false);
            return none.GetFuture();
        }
        // The wait may take seconds, so it has a thread of its own rather than one of the pool's, which loads
        // and requests share.
        const Promise<bool> taken;
        std::thread([child = *opener, taken, ticket = Jobs::Ticket()] {
            const bool tookIt = AwaitOpener(child);
            ticket.Finish([taken, tookIt] { taken.Succeed(tookIt); });
        }).detach();
        return taken.GetFuture();
    }

    Future<bool> HasHandlerFor(const std::string& scheme) override {
        return Jobs::Run([scheme] { return QueryHandler(scheme); });
    }

    Future<> Notify(const std::string& title, const std::string& text) override {
        return Jobs::Run([title, text] {
            if (!NotifyOverBus(title, text)) throw std::runtime_error("no notification service answered");
        });
    }

    void KeepAwake(bool awake) override { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
};

}  // namespace

std::unique_ptr<Desktop> MakeSystemDesktop() {
    return std::make_unique<SystemDesktop>();
}

}  // namespace mibbo::platform
