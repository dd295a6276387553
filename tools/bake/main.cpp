/*
 * Turns the command line into a `BakeOptions`, makes one call to `Bake` and reports on stderr.
 * Refused items are printed one by one ahead of the summary, and once the arguments have parsed
 * they alone decide between exit codes 0 and 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "bake/bake.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    // The link exists on Linux; `read_symlink` throws where it can't be read, before any argument
    // is looked at.
    mibbo::bake::BakeOptions options{.showProgress = true,
                                     .ownProgram = std::filesystem::read_symlink("/proc/self/exe")};
    CLI::App command("Turns the text under content/ into what the app loads.");
    command.add_option("--content", options.content, "The sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("--out", options.out, "Where share/, site/ and bake-cache/ go")->required();
    command
        .add_flag("--draft", options.draft,
                  "An icon or film that a change reaches keeps its last picture instead of being drawn again")
        ->envname("MIBBO_BAKE_DRAFT");
    // An empty group name keeps the option out of the help text, though it still parses.
    command.add_option("--only", options.onlyItems, "For the baker's own child processes")->group("");
    CLI11_PARSE(command, argc, argv);

    mibbo::Log::SetLevel(mibbo::Log::Level::Warning);
    const auto start = std::chrono::steady_clock::now();
    const auto report = mibbo::bake::Bake(options);
    // Comes before the clock is read again, so the time printed includes the shutdown.
    mibbo::Frame::Shutdown();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    for (const auto& refusal : report.refusals) fmt::print(stderr, "{}\n", refusal);
    fmt::print(stderr, "Baked {} of {} items in {:.1f} s; {} refused.", report.jobsRun, report.items,
               took.count(), report.refusals.size());
    if (report.leftOutOfDate > 0) {
        fmt::print(stderr,
                   " {} icons and films are as last drawn, not as now: bake without --draft "
                   "(MIBBO_BAKE_DRAFT=0) to redraw them.",
                   report.leftOutOfDate);
    }
    fmt::print(stderr, "\n");
    return report.refusals.empty() ? 0 : 1;
}
