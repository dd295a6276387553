#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace mibbo::app {

struct Options {
    /// Empty for the user's own folders.
    std::filesystem::path dataDir;
    IVec2 size{1280, 720};
    /// Empty for the environment's.
    std::string locale;
    bool phone = false;
    /// Empty for the local service.
    std::string service;
    bool developer = false;
    /// Where camera pictures come from (see platform::ChooseCamera). Empty for the device's front camera.
    std::string camera;
    /// At most one of these two is set.
    std::string scene;
    std::string game;
    /// From the intro, as a new player does. Whoever starts in the middle stands for a returning player,
    /// whose content is installed.
    bool StartsAtTheBeginning() const { return scene.empty() && game.empty(); }

    // Only the driver takes these.
    std::optional<std::uint64_t> seed;
    std::string now;
    std::vector<std::string> prefs;
    /// Camera pictures are read as game time reaches them.
    bool followGameTime = false;
};

enum class Program { Window, Driver };

/// Reads "1280x720". Throws std::invalid_argument for anything that a window could not be.
IVec2 ParseSize(const std::string& text);

/// The body of `main`: reads the options, answers --help and --version, and calls `run`. A bad option or an
/// exception becomes one line on standard error and a status other than 0.
int RunProgram(Program program, int argc, char** argv, const std::function<int(const Options&)>& run);

}  // namespace mibbo::app
