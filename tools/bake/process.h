#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace mibbo::bake {

/// Gives the next piece of a program's standard input, valid until the next call; empty at the end.
using ProgramInput = std::function<std::span<const std::byte>()>;

/// Runs a program from the PATH in `folder` and waits for it. No shell sees the arguments.
/// Throws, with what the program printed, when it cannot be started or does not end well.
void RunProgram(std::vector<std::string> arguments, const std::filesystem::path& folder,
                const ProgramInput& input = {});

}  // namespace mibbo::bake
