#pragma once

#include <string_view>

#include "app/app.h"
#include "drive/command.h"
#include "drive/hand.h"
#include "engine/core/json.h"
#include "engine/core/random.h"

namespace mibbo::drive {

/// The real app without a window, advanced only by commands. README.md in this folder lists them.
class Driver final {
public:
    /// Throws when the app cannot start.
    explicit Driver(const app::Options& options);

    /// Never throws: a command that fails gets `ok: false` and an `error`.
    Json Execute(std::string_view line);
    bool HasQuit() const;
    bool AllWereOk() const { return allOk; }

private:
    /// What a command adds to its reply.
    using Extras = Json::Object;

    struct Happening {
        Json entry;
        bool awaited = false;
    };

    Extras Dispatch(Command& command);
    /// The commands that take no argument.
    Extras DispatchPlain(const std::string& verb, const Command& command);
    void CollectTrace();
    bool TakeHappening(std::string_view kind, std::string_view name);
    std::function<bool()> ReadCondition(Command& command, std::string& description);

    void RunUntil(Command& command);
    void Drag(Command& command);
    void PressKey(Command& command);
    void MoveClock(Command& command);
    void SetNetwork(Command& command);
    void TakeShot(Command& command);
    Extras TakeTrace();

    app::App app;
    Hand hand;
    Random monkeyRandom;
    std::vector<Happening> happenings;
    bool allOk = true;
};

}  // namespace mibbo::drive
