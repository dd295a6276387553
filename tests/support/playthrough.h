#pragma once

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <sstream>

#include "engine/core/application.h"
#include "support/engine_test.h"
#include "support/parental_gate.h"

namespace mibbo {

/// Plays the real app through mibbo-drive, as a child could. A command that fails ends the test, and a fault
/// or a crash fails it.
class Playthrough : public testing::Test {
protected:
    void TearDown() override { Quit(); }

    /// Starts the app on this test's data folder, closing the one before. Unless `options` say otherwise the
    /// device is American and it is 10 in the morning of 2027-03-10.
    void Start(std::vector<std::string> options = {}) {
        Quit();
        const auto byDefault = [&](const std::string& option, const std::string& value) {
            if (std::ranges::find(options, option) == options.end())
                options.insert(options.end(), {option, value});
        };
        byDefault("--data-dir", folder.path);
        byDefault("--locale", "en_US");
        byDefault("--now", "2027-03-10T10:00:00");
        if (!offersLoginGift)
            options.insert(options.end(), {"--pref", R"(LoginRewardTimerKey="2999-01-01")"});
        options.insert(options.begin(), Application::RootFolder() / "bin/mibbo-drive");
        Spawn(options);
    }

    /// Starts the app in `scene` and lets it settle.
    void Enter(const std::string& scene, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--scene", scene});
        Start(options);
        Do("until idle");
    }

    /// Waits for `scene` to open and settle.
    void AwaitScene(const std::string& scene) { Do("until scene " + scene + "\nuntil idle"); }

    /// Runs commands, one a line, and answers with the last reply.
    Json Do(const std::string& commands) {
        Json reply;
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);) {
            if (line.find_first_not_of(' ') == std::string::npos) continue;
            reply = Try(line);
            if (!reply["ok"].AsBool()) throw std::runtime_error(line + ": " + reply.Dump());
        }
        return reply;
    }

    /// One command, which may fail.
    Json Try(const std::string& command) {
        const std::string line = command + '\n';
        send(fileno(channel), line.data(), line.size(), MSG_NOSIGNAL);
        std::string text;
        for (int letter = getc(channel); letter != '\n'; letter = getc(channel)) {
            if (letter == EOF) throw std::runtime_error(command + ": the app has ended");
            text += static_cast<char>(letter);
        }
        Json reply = Json::Parse(text);
        everyReplyOk = everyReplyOk && reply["ok"].AsBool();
        const int faultsBefore = std::exchange(faults, reply["faults"].AsInt());
        EXPECT_EQ(faults, faultsBefore) << "a fault during: " << command;
        return reply;
    }

    std::string Scene() { return Do("wait 0")["scene"].AsString(); }
    Json Get(const std::string& name) { return Do("get \"" + name + '"'); }
    Json Pref(const std::string& key) { return Do("prefs")["prefs"][key]; }
    std::string TextOf(const std::string& name) { return Get(name)["text"].AsString(); }
    /// Answers the parental gate that shows, as a parent would.
    void PassGate() { Do(GateAnswer(Get("txt_digits"))); }

    bool IsActive(const std::string& name) {
        const Json tree = Do("tree");
        return std::ranges::any_of(tree["objects"].Items(), [&](const Json& object) {
            return object["active"].AsBool() && ('/' + object["path"].AsString()).ends_with('/' + name);
        });
    }

    /// What `targets` says of the first thing in view whose path ends with `name` (a name, or the last steps
    /// of a path, as IsActive reads it); null if there is none.
    Json Target(const std::string& name) { return Target(Do("targets"), name); }

    /// The same, from a `targets` reply in hand, for things that must be seen at one moment.
    static Json Target(const Json& reply, const std::string& name) {
        for (const Json& target : reply["targets"].Items())
            if (('/' + target["path"].AsString()).ends_with('/' + name)) return target;
        return {};
    }

    Vec3 Position(const std::string& name) {
        const Json at = Get(name)["position"];
        return {at.At(0).AsFloat(), at.At(1).AsFloat(), at.At(2).AsFloat()};
    }

    /// The trace entries of one kind, since this last asked for that kind.
    Json::Array Traced(const std::string& kind) {
        const Json reply = Do("trace");
        for (const Json& entry : reply["trace"].Items()) traced[entry["kind"].AsString()].push_back(entry);
        return std::exchange(traced[kind], {});
    }

    std::vector<std::string> TracedNames(const std::string& kind) {
        std::vector<std::string> names;
        for (const Json& entry : Traced(kind)) names.push_back(entry["name"].AsString());
        return names;
    }

    /// The games' own analytics since the last call, each with its game and step, as "exit_game bath_exit
    /// rinse".
    std::vector<std::string> GameEvents() {
        std::vector<std::string> events;
        for (const Json& event : Traced("event")) {
            std::string text = event["name"].AsString();
            if (text != "game_enter" && text != "game_complete" && text != "exit_game") continue;
            for (const char* key : {"game_name", "gameType", "game_step"}) {
                if (event["params"].Has(key)) text += ' ' + event["params"][key].AsString();
            }
            events.push_back(text);
        }
        return events;
    }

    /// Closes the app as the window would.
    void Quit() {
        if (!channel) return;
        const int status = Reap();
        EXPECT_TRUE(WIFEXITED(status)) << "the app crashed";
        EXPECT_EQ(WEXITSTATUS(status), everyReplyOk && faults == 0 ? 0 : 1);
    }

    /// Ends it with no chance to save.
    void Kill() {
        kill(process, SIGKILL);
        Reap();
    }

    bool IsRunning() const { return channel && !feof(channel) && !ferror(channel); }
    pid_t Process() const { return process; }

    TemporaryFolder folder;
    /// Otherwise a claim dated in the future keeps the gift's panel from covering the first room.
    bool offersLoginGift = false;

private:
    void Spawn(std::vector<std::string>& words) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw std::runtime_error("no socket");
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (error) throw std::runtime_error("cannot run " + words[0]);
        channel = fdopen(ends[0], "r");
        faults = 0;
        everyReplyOk = true;
        traced.clear();
    }

    int Reap() {
        fclose(std::exchange(channel, nullptr));
        int status = 0;
        waitpid(process, &status, 0);
        return status;
    }

    pid_t process = 0;
    FILE* channel = nullptr;
    int faults = 0;
    bool everyReplyOk = true;
    std::map<std::string, Json::Array> traced;
};

}  // namespace mibbo
