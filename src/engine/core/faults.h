#pragma once

// A fault is a mistake in the app or its content that play survives: an exception that reached the engine,
// or content that was asked for and is missing. Each is logged, traced and counted; tests expect none.

#include <concepts>
#include <exception>
#include <string_view>

namespace mibbo::Faults {

/// Any thread may report.
void Report(std::string_view what);
int Count();
void ResetCount();

/// Reports the exception being handled. Call it only inside a catch block.
void ReportCurrentException(std::string_view where);

/// Runs `action`. An exception ends only that call, and is reported as at `where`: a text, or a function
/// that makes one, for a text that is dear to build and wanted only on a fault.
template <class Where, class Action>
void Guard(Where&& where, Action&& action) {
    try {
        action();
    } catch (...) {
        if constexpr (std::invocable<Where&>)
            ReportCurrentException(where());
        else
            ReportCurrentException(where);
    }
}

}  // namespace mibbo::Faults
