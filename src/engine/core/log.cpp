/*
 * Sends log lines through one process-wide spdlog logger, built on first use so that static
 * constructors can log too. The level set here filters what Write passes on.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace mibbo::Log {
namespace {

spdlog::logger& Logger() {
    // Never destroyed, so that destructors running at exit can still log.
    static spdlog::logger* const logger = [] {
        auto* made = new spdlog::logger("mibbo", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made->set_pattern("%T.%e %^%-7l%$ %v");
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum ToLibrary(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
    // The text is already formatted and goes in as plain text, so braces in it print as they are.
    Logger().log(ToLibrary(level), message);
}

void SetLevel(Level lowest) {
    Logger().set_level(ToLibrary(lowest));
}

}  // namespace mibbo::Log
