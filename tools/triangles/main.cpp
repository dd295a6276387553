// Shows which lines of a model its triangles come from.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "bake/model/model_builder.h"
#include "engine/storage/files.h"

namespace {

using namespace mibbo::bake::shapes;

// Builds one model and prints its costliest statements, most triangles first. The total is summed
// before the list is cut, so it covers the statements left out as well.
void Report(const Library& library, const Statement& model, std::size_t mostLines) {
    // Every colour is white and every reference stands for itself, so a model can be built here
    // without a palette or a lookup of other assets.
    const Surroundings colorBlind{[](std::string_view) { return mibbo::Vec4(1); },
                                  [](const std::string& reference, const Statement&) { return reference; }};
    LumpMesher mesher;
    // Only the build is timed, not the sorting or printing.
    const auto start = std::chrono::steady_clock::now();
    const BuiltModel built = BuildModel(library, model, colorBlind, mesher);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    std::vector<std::pair<std::size_t, const Statement*>> lines;
    std::size_t total = 0;
    for (const auto& [statement, triangles] : built.triangles) {
        lines.emplace_back(triangles, statement);
        total += triangles;
    }
    // Pairs compare by triangles first. Equal counts fall back on the statements' addresses, so
    // their order may differ between runs.
    std::ranges::sort(lines, std::greater());
    // The smaller size is taken because `resize` would otherwise pad a short list with null
    // statements: 8 lines with a limit of 20 stay 8.
    lines.resize(std::min(lines.size(), mostLines));
    fmt::print("{}: {} triangles, {:.2f} s\n", model.script->KeyOf(model), total, took.count());
    for (const auto& [triangles, statement] : lines) {
        // The words are joined with single spaces and cut to 70 characters, so a long statement
        // stays on one row.
        fmt::print("{:7}  {}:{}  {:.70}\n", triangles, statement->script->path, statement->line,
                   fmt::format("{}", fmt::join(statement->words, " ")));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> models;
    std::filesystem::path content = "content";
    std::size_t mostLines = 20;
    CLI::App command("Shows which lines of a model its triangles come from.");
    command.add_option("models", models, "Keys, or their tails")->required();
    command.add_option("--content", content, "The sources")->check(CLI::ExistingDirectory);
    command.add_option("-n", mostLines, "How many lines to list");
    CLI11_PARSE(command, argc, argv);

    Library library;
    // All sources are loaded before the first model is looked up. A default folder that doesn't
    // exist throws here, since the option's check applies only to a folder given by hand.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".shapes") continue;
        // Paths are kept relative to the content folder, so `content/a/b.shapes` is added as
        // `a/b.shapes` wherever that folder lies. A file that can't be read ends the run.
        library.Add(entry.path().lexically_relative(content).string(), mibbo::ReadWholeFile(entry).value());
    }
    // An empty script to stand as the place the request comes from, as a lookup wants a statement
    // that has one. It has to outlive the loop, which passes its address.
    const Script commandLine;
    for (const std::string& model : models)
        Report(library, library.Find(model, {.script = &commandLine}), mostLines);
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
