/*
 * Turns the command line into Options and runs the program's body with them, mapping each way it
 * can end to an exit status. The parser is given references into one Options object, and parsing
 * fills it. The driver gets further options, whose defaults are set before the parse so that the
 * command line can override them. ParseSize serves --size during the parse.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <malloc.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

namespace mibbo::app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr int kBadUsage = 2;

void AddSharedOptions(CLI::App& parser, Options& options) {
    parser.set_version_flag("--version", "Mibbo " MIBBO_VERSION);
    // For a CLI11 validator an empty text means accepted, and other text is the complaint. An
    // empty folder name is refused because an empty dataDir already means the user's own folders.
    parser.add_option("--data-dir", options.dataDir, "Keep all saved state under this folder")
        ->type_name("DIR")
        ->check(CLI::Validator(
            [](const std::string& folder) { return folder.empty() ? "an empty name is no folder" : ""; },
            "DIR"));
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); },
            "Size of the window (1280x720)")
        ->type_name("WxH");
    parser.add_option("--locale", options.locale, "Language and country, such as ko_KR")->type_name("NAME");
    // The check lets through only the two words, so what is not phone here is tablet.
    parser
        .add_option_function<std::string>(
            "--device", [&](const std::string& kind) { options.phone = kind == "phone"; },
            "The device class (tablet)")
        ->check(CLI::IsMember({"phone", "tablet"}));
    parser
        .add_option("--service", options.service,
                    "Use this origin for every host, and start no local service")
        ->type_name("URL");
    parser.add_flag("--developer", options.developer, "Show developer buttons and scenes");
    parser
        .add_option(
            "--camera", options.camera,
            "Read the camera from a device, a video, a picture or folder of them, lavfi:GRAPH, or none")
        ->type_name("DEVICE|FILE|lavfi:GRAPH|none");
    auto* scene = parser.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    parser.add_option("--game", options.game, "Start in this mini-game")->type_name("KEY")->excludes(scene);
}

void AddDriverOptions(CLI::App& parser, Options& options) {
    options.seed = 1;
    options.followGameTime = true;
    parser.add_option("--seed", options.seed, "Seed of all randomness (1)")->type_name("N");
    parser.add_option("--now", options.now, "Local time at start, such as 2027-03-10T21:00:00")
        ->type_name("TIME");
    // One value for each --pref, so the option is repeated: --pref a=1 --pref b=2. Otherwise a
    // list option would also take the words after its first value.
    parser.add_option("--pref", options.prefs, "A stored setting to apply before start")
        ->type_name("KEY=JSON")
        ->allow_extra_args(false);
}

}  // namespace

IVec2 ParseSize(const std::string& text) {
    IVec2 size;
    int length = 0;
    // %n stores how many characters were read and does not count in the result. 1280x720p gives
    // two numbers but 8 characters of 9, so it is refused. Five digits cannot overflow an int, and
    // a size that clamping would change, such as 99999x720, is out of range.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%n", &size.x, &size.y, &length) == 2;
    if (!parsed || length != std::ssize(text) || size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw std::invalid_argument(fmt::format("'{}' is not a size: give WxH, each from {} to {}", text,
                                                kSmallestSide, kLargestSide));
    }
    return size;
}

int RunProgram(Program program, int argc, char** argv, const std::function<int(const Options&)>& run) {
    // A peer that hangs up must fail the write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    // With a heap for each thread, what one loading thread frees is of no use to the next.
    mallopt(M_ARENA_MAX, 1);

    const bool driver = program == Program::Driver;
    CLI::App parser(driver ? "Plays Mibbo without a window: one command a line in, one line of JSON out."
                           : "Mibbo, a play house for children of two to six. F11 switches to full screen.",
                    driver ? "mibbo-drive" : "mibbo");
    Options options;
    AddSharedOptions(parser, options);
    if (driver) AddDriverOptions(parser, options);

    try {
        parser.parse(argc, argv);
        return run(options);
    } catch (const CLI::Success& answer) {
        // Success is itself a ParseError in CLI11, so its handler must stand first; --help and
        // --version would otherwise end as bad usage.
        return parser.exit(answer);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser.get_name(), error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace mibbo::app
