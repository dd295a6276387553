#pragma once

// Log lines go to standard error, from any thread. Start each with a tag: "[Assets] ...".

#include <fmt/format.h>

#include <string_view>

namespace mibbo::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
/// Lines below this level are dropped.
void SetLevel(Level lowest);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace mibbo::Log
