#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mibbo::bake {

/// Runs a program from the PATH in `folder` and waits for it. No shell sees the arguments.
/// Throws, with what the program printed, when it cannot be started or does not end well.
void RunProgram(std::vector<std::string> arguments, const std::filesystem::path& folder);

}  // namespace mibbo::bake
