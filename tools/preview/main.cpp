/*
 * Turns the command line into an Options value and hands it to one of two sheet writers.
 * AddOptions only registers callbacks that refer to the Options in main, and they run later,
 * inside CLI11_PARSE, so both objects must outlive the parse. A bad value throws a CLI error there
 * and ends the program before any engine work. Later failures are printed to standard error, and
 * both they and an incomplete sheet give exit code 1.
 */
#include <CLI/CLI.hpp>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "preview/face_sheet.h"
#include "preview/preview.h"

namespace {

using namespace mibbo;

/// Between `least` and `most` numbers, with one character of any sort between them.
Vec3 ParseNumbers(const std::string& text, int least, int most, Vec3 numbers = Vec3{0}) {
    // The separator is skipped by ignore(), and reading must end exactly at the end of the text.
    // With most at 2, "30:15" fills x and y, while "30:15:5" stops with text left over and is
    // refused. Numbers that are not given keep their value from the last argument, so "30" as a
    // view keeps the pitch of 10.
    std::istringstream stream(text);
    int count = 0;
    for (float number = 0; count < most && stream >> number; stream.ignore()) numbers[count++] = number;
    if (count < least || !stream.eof()) throw CLI::ValidationError("cannot read '" + text + "'");
    return numbers;
}

void AddOptions(CLI::App& command, preview::Options& options) {
    // Registers an option whose values go to `take` one at a time. It is captured by value because
    // the callback outlives this call. Without allow_extra_args(false), a vector option would also
    // swallow the names that follow it.
    const auto each = [&](const char* name, const char* form, const char* help,
                          std::function<void(const std::string&)> take) {
        const auto takeAll = [take](const std::vector<std::string>& values) {
            std::ranges::for_each(values, take);
        };
        return command.add_option_function<std::vector<std::string>>(name, takeAll, help)
            ->allow_extra_args(false)
            ->option_text(form);
    };
    command
        .add_option("names", options.names, "Keys or folders, or their tails; 'model:sofa' picks one kind")
        ->required();
    command.add_option("-o,--output", options.output, "The PNG file to write");
    command.add_option("--model", options.faceModel, "With 'face PICTURE': the 68-point landmark model");
    command.add_option("--size", options.cellPixels, "The side of one view, in pixels")
        ->check(CLI::Range(32, 2000));
    each("--screen", "WxH", "The size of scenes, the interface, --camera and --together",
         [&](const std::string& text) {
             // The conversion to whole numbers drops fractions, and each side is then held between
             // 32 and 4000 pixels.
             options.screen = glm::clamp(IVec2{ParseNumbers(text, 2, 2)}, 32, 4000);
         });
    each("--background", "#RRGGBB", "Behind the subject", [&](const std::string& text) {
        const std::optional<Color> color = Color::FromHex(text);
        if (!color) throw CLI::ValidationError("cannot read '" + text + "'");
        options.background = *color;
    });

    each("--views", "YAW[:PITCH],...", "The sides to show, in degrees from the front",
         [&](const std::string& text) { options.views.emplace_back(ParseNumbers(text, 1, 2, {0, 10, 0})); })
        ->delimiter(',');
    // CLI11 runs callbacks in the order in which options were added, not in which they were typed.
    // This one must therefore stay below --size and --views: it fills in only what those left
    // unset, wherever --big stands on the line.
    command.add_flag_callback(
        "--big",
        [&] {
            if (options.cellPixels == 0) options.cellPixels = 980;
            if (options.views.empty()) options.views = {{20, 12}};
        },
        "One large view");
    each("--camera", "X,Y,Z", "Look from here instead",
         [&](const std::string& text) { options.cameraPosition = ParseNumbers(text, 3, 3); });
    each("--look", "X,Y,Z", "Where --camera looks",
         [&](const std::string& text) { options.lookAt = ParseNumbers(text, 3, 3); });
    command.add_option("--fov", options.fieldOfView, "The vertical field of view of --camera")
        ->check(CLI::Range(1, 170));
    command.add_option("--focus", options.focus, "Frame only this part");
    command.add_flag("--together", options.together, "All in one row, at their true sizes");

    // The delimiter splits the list first, so each call sees one shape: "smile=40" gives 40, and a
    // bare "smile" gives 100.
    each("--shape", "NAME[=WEIGHT],...", "Set blend shapes, from 0 to 100", [&](const std::string& text) {
        const std::size_t equals = text.find('=');
        options.blendShapes.emplace_back(
            text.substr(0, equals),
            equals == text.npos ? 100 : ParseNumbers(text.substr(equals + 1), 1, 1).x);
    })->delimiter(',');
    command.add_flag("--shapes", options.everyBlendShape, "One view for each blend shape");
    each("--show", "PART,...", "Switch parts on", [&](const std::string& name) {
        options.shown.push_back(name);
    })->delimiter(',');
    each("--hide", "PART,...", "Switch parts off", [&](const std::string& name) {
        options.hidden.push_back(name);
    })->delimiter(',');

    each("--cut", "x|y|z|dice,...", "Cut the meshes through their middles and pull the pieces apart",
         [&](const std::string& name) { options.cuts.push_back(name); })
        ->delimiter(',');
    command.add_option("--cut-picture", options.cutPicture, "What the faces of --cut show");

    command.add_option("--on", options.actor, "The model or template that acts clips out");
    command.add_option("--frames", options.frames, "How many frames of a clip or effect")
        ->check(CLI::Range(1, 120));
    command.add_option("--seconds", options.seconds, "How long a scene, template or effect runs")
        ->check(CLI::Range(0.0, 600.0));
}

}  // namespace

int main(int argc, char** argv) {
    preview::Options options;
    CLI::App command("Draws a labelled contact sheet of baked content.");
    AddOptions(command, options);
    CLI11_PARSE(command, argc, argv);

    Log::SetLevel(Log::Level::Warning);
    bool complete = false;
    try {
        // Only exactly two names, the first being "face", select the face sheet; otherwise "face"
        // is looked up like any other name.
        if (options.names.size() == 2 && options.names[0] == "face") {
            complete = preview::WriteFaceSheet(options.names[1], options.faceModel, options.output);
        } else {
            complete = preview::WriteSheet(options);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "mibbo-preview: {}\n", error.what());
    }
    Frame::Shutdown();
    Graphics::Shutdown();
    return complete ? 0 : 1;
}
