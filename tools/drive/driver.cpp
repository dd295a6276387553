/*
 * Carries out text commands on the running app and answers each with a Json object. Execute splits
 * the line, Dispatch acts on its verb, and an exception on the way becomes the error in the reply.
 * Commands run the frames they need before they return, so the next one meets their result. Trace
 * entries collect in `happenings`, where a wait for a sound or event marks those it has used, and
 * the trace command empties the list.
 */
#include "drive/driver.h"

#include <fstream>

#include "app/start_up.h"
#include "drive/face.h"
#include "drive/inspect.h"
#include "drive/measure.h"
#include "drive/monkey.h"
#include "drive/sounds.h"
#include "drive/targets.h"
#include "engine/core/application.h"
#include "engine/core/jobs.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::drive {
namespace {

constexpr double kDefaultLimitSeconds = 30;
constexpr std::chrono::seconds kPatience{2};
constexpr double kMostFramesToMeasure = 1e6;
constexpr double kMostFingers = 99;

// The finger is the last word of its command, so this also refuses leftovers. Without a word it is
// finger 0, and a fraction is cut off.
int ReadFinger(Command& command) {
    const double finger = command.NumberOr("the finger", 0);
    command.End();
    if (finger > kMostFingers) throw CommandError("there is no such finger");
    return static_cast<int>(finger);
}

std::string LastWord(Command& command, std::string_view what) {
    std::string word = command.Word(what);
    command.End();
    return word;
}

double LastNumber(Command& command, std::string_view what) {
    const double number = command.Number(what);
    command.End();
    return number;
}

// Returns as soon as the old scene is covered, which may be before the new one has loaded. A pause
// ends the wait too.
void LeaveFor(const std::string& scene) {
    const auto transition = shell::TransitionManager::Instance();
    if (!transition || transition->IsLoading()) throw CommandError("the scene cannot be left now");
    transition->LoadLevel(scene);
    while (transition->IsLoading() && !transition->IsCovered() && !Application::IsPaused()) RunFrame();
}

}  // namespace

// The monkey draws from random numbers of its own, so the same seed gives it the same series
// whatever the app draws. Without a seed it starts from 1.
Driver::Driver(const app::Options& options) : app(options), monkeyRandom(options.seed.value_or(0) + 1) {
    // Tracing comes before the app's start, so that what the start sets off can be waited for as
    // well.
    Trace::Start();
    Jobs::SetPatience(kPatience);
    WallClock::Set(WallClock::Now());
    app.Start();
}

bool Driver::HasQuit() const {
    return Application::IsQuitRequested();
}

Json Driver::Execute(std::string_view line) {
    Extras extras;
    bool ok = true;
    try {
        Command command(line);
        extras = Dispatch(command);
    } catch (const std::exception& error) {
        extras = {{"error", error.what()}};
        // One failure leaves `allOk` false for good, whatever succeeds later.
        ok = allOk = false;
    }
    // Built after the command has run, so time, scene and faults are those it left behind, also
    // when it failed halfway. The time is rounded to milliseconds.
    Json::Object reply{{"ok", ok},
                       {"t", std::round(Time::UnscaledNow() * 1000) / 1000},
                       {"scene", Scenes::CurrentName()},
                       {"faults", Faults::Count()}};
    std::ranges::move(extras, std::back_inserter(reply));
    return reply;
}

Driver::Extras Driver::Dispatch(Command& command) {
    const std::string verb = command.Word("the command");
    if (verb == "wait") {
        RunFor(LastNumber(command, "the time"));
    } else if (verb == "until") {
        RunUntil(command);
    } else if (verb == "tap") {
        hand.Tap(PointToTouch(LastWord(command, "the target")));
    } else if (verb == "drag") {
        Drag(command);
    } else if (verb == "down") {
        // The target is read in a statement of its own, because C++ does not fix the order in
        // which arguments are evaluated and the words must be taken from the front.
        const Vec2 point = PointToTouch(command.Word("the target"));
        hand.Down(point, ReadFinger(command));
    } else if (verb == "move") {
        const Vec2 point = PointToMoveTo(command.Word("the target"));
        const double seconds = command.Number("the time");
        hand.Move(point, seconds, ReadFinger(command));
    } else if (verb == "up") {
        hand.Up(ReadFinger(command));
    } else if (verb == "key") {
        PressKey(command);
    } else if (verb == "type") {
        Input::Submit(Input::TextEvent{command.Rest("the text")});
        RunFrame();
    } else if (verb == "get") {
        return DescribeObject(LastWord(command, "the name"));
    } else if (verb == "shot") {
        TakeShot(command);
    } else if (verb == "clock") {
        MoveClock(command);
    } else if (verb == "resize") {
        Screen::SetWindowSize(app::ParseSize(LastWord(command, "the size")));
        RunFrame();
    } else if (verb == "net") {
        SetNetwork(command);
    } else if (verb == "monkey") {
        return PlayMonkey(hand, monkeyRandom, LastNumber(command, "the time"));
    } else if (verb == "stats") {
        const double frames = LastNumber(command, "the number of frames");
        if (frames < 1 || frames > kMostFramesToMeasure)
            throw CommandError("the number of frames is out of range");
        FrameMeter meter;
        // RunFor takes seconds, so the whole number of frames is converted. 10.9 counts as 10, and
        // 0.9 has been refused above.
        RunFor(std::floor(frames) / Time::kFramesPerSecond);
        return meter.Report();
    } else if (verb == "measure") {
        FrameMeter meter;
        // The rest of the line is a command in itself, so its verb is read by a nested call. The
        // meter exists before that and thus covers all the frames the command runs. If it throws,
        // there is no report.
        Extras extras = Dispatch(command);
        std::ranges::move(meter.Report(), std::back_inserter(extras));
        return extras;
    } else if (verb == "face") {
        return ScriptFace(command);
    } else if (verb == "leave") {
        LeaveFor(LastWord(command, "the scene"));
    } else {
        return DispatchPlain(verb, command);
    }
    return {};
}

Driver::Extras Driver::DispatchPlain(const std::string& verb, const Command& command) {
    // Each entry runs only when it is called, so building the map does nothing to the app.
    const std::map<std::string_view, std::function<Extras()>> commands{
        {"targets", DescribeTargets},
        {"tree", DescribeTree},
        {"sounds", DescribeSounds},
        {"prefs", [] { return Extras{{"prefs", StoredSettings::List()}}; }},
        {"trace", [this] { return TakeTrace(); }},
        {"pause",
         [this] {
             hand.LetGo();
             Application::SetPaused(true);
             return Extras();
         }},
        {"resume",
         [] {
             Application::SetPaused(false);
             return Extras();
         }},
        {"quit",
         [] {
             Application::Quit();
             return Extras();
         }},
    };
    const auto found = commands.find(verb);
    if (found == commands.end()) throw CommandError("unknown command '" + verb + "'");
    // Checked before the command runs, so "quit now" is refused and the app goes on.
    command.End();
    return found->second();
}

void Driver::RunUntil(Command& command) {
    std::string description;
    const std::function<bool()> holds = ReadCondition(command, description);
    const double limit = command.NumberOr("the limit", kDefaultLimitSeconds);
    command.End();
    // The condition is tested before each frame and once after the last. A limit of 3 frames
    // allows four tests, and one of 0 tests once without running a frame. What already holds costs
    // no time.
    for (double frames = std::round(limit * Time::kFramesPerSecond); !holds(); --frames) {
        if (frames <= 0) throw CommandError(fmt::format("waited {} s in vain for: {}", limit, description));
        RunFrame();
    }
}

// Fills `description` for the message of a wait that fails. The conditions keep copies of the
// words, since they are called after this has returned; those for sounds and events also need the
// driver itself.
std::function<bool()> Driver::ReadCondition(Command& command, std::string& description) {
    const std::string kind = description = command.Word("what to wait for");
    if (kind == "idle") return app::IsIdle;
    const std::string name = command.Word("the name");
    description += ' ' + name;
    if (kind == "scene") return [name] { return Scenes::CurrentName() == name; };
    if (kind == "active") return [name] { return static_cast<bool>(Scenes::Find(name)); };
    if (kind == "gone") return [name] { return !Scenes::Find(name); };
    if (kind == "sound" || kind == "event") return [this, kind, name] { return TakeHappening(kind, name); };
    throw CommandError("cannot wait for '" + kind + "'");
}

void Driver::Drag(Command& command) {
    const double seconds = command.Number("the time");
    std::vector<Vec2> points{PointToTouch(command.Word("the first target"))};
    // At least two targets are needed, and each further one adds a point to the path: "drag 1 a b
    // c" passes through b on its way to c.
    do {
        points.push_back(PointToMoveTo(command.Word("the second target")));
    } while (command.HasMore());
    hand.Drag(points, seconds);
}

void Driver::PressKey(Command& command) {
    std::string key = command.Word("the key");
    const double heldSeconds = command.NumberOr("the time", 0);
    command.End();
    for (char& letter : key) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // Comes after the change to small letters, so "Enter" is found too.
    if (key == "enter") key = "return";
    Input::Submit(Input::KeyEvent{key, true});
    // The press gets a frame before the release is submitted, so a key held for 0 seconds is still
    // down for one frame.
    RunFrame();
    RunFor(heldSeconds);
    Input::Submit(Input::KeyEvent{key, false});
    RunFrame();
}

void Driver::MoveClock(Command& command) {
    const std::string when = LastWord(command, "the time");
    // A sign makes the time relative to the present clock, as "+60" for a minute later. Anything
    // else is left to the app to read.
    if (!when.starts_with('+') && !when.starts_with('-')) return app::SetWallClock(when);
    constexpr double kCenturySeconds = 100 * 365.0 * 86400;
    const double seconds = ParseNumber(when.substr(when.starts_with('+') ? 1 : 0), "the time");
    // A century is about 3.2e18 nanoseconds, which still fits the 64 bits of the conversion below,
    // whose limit is about 9.2e18.
    if (std::abs(seconds) > kCenturySeconds) throw CommandError("the time is out of range");
    WallClock::Set(WallClock::Now() +
                   std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
}

void Driver::SetNetwork(Command& command) {
    const std::string mode = command.Word("on, off or slow");
    if (mode != "on" && mode != "off" && mode != "slow") throw CommandError("the network is on, off or slow");
    // Only "slow" takes a speed. The other modes pass 0 on, which also lifts an earlier limit.
    const double bytesPerSecond = mode == "slow" ? command.Number("the speed") : 0;
    command.End();
    // No limit is what a speed of 0 means below, which is the opposite of what was asked for.
    if (mode == "slow" && bytesPerSecond < 1) throw CommandError("the speed is at least 1 byte a second");
    Network::SwitchOn(mode != "off");
    Network::SetSpeedLimit(static_cast<std::uint64_t>(bytesPerSecond));
}

void Driver::TakeShot(Command& command) {
    const std::string file = LastWord(command, "the file");
    Graphics::DrawFrameToRead(Edges::Smooth);
    std::ofstream out(file, std::ios::binary);
    // Without the flush, a failed write might show only when the stream closes, where nothing
    // would report it.
    if (!(out << Graphics::ReadFrame().EncodePng()).flush()) throw CommandError("cannot write " + file);
}

// Adds what is new behind the entries kept so far, whose marks stay as they are.
void Driver::CollectTrace() {
    for (Json& entry : Trace::Take()) happenings.push_back({std::move(entry)});
}

bool Driver::TakeHappening(std::string_view kind, std::string_view name) {
    // What the last touch set off has often happened before the wait for it begins, so the past counts too.
    CollectTrace();
    bool found = false;
    // Every match is marked, not just the first. If "click" has sounded twice, one wait uses up
    // both, and the next needs a third.
    for (Happening& happening : happenings) {
        if (happening.awaited || happening.entry["kind"].AsString() != kind) continue;
        if (happening.entry["name"].AsString() == name) happening.awaited = found = true;
    }
    return found;
}

Driver::Extras Driver::TakeTrace() {
    CollectTrace();
    Json::Array entries;
    // Emptying the list also takes these entries from later waits, which then see only what
    // happens from now on.
    for (Happening& happening : std::exchange(happenings, {})) entries.push_back(std::move(happening.entry));
    return {{"trace", std::move(entries)}};
}

}  // namespace mibbo::drive
