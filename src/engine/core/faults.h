#pragma once

// A fault is a mistake in the app or its content that play survives: an exception that reached the engine,
// or content that was asked for and is missing. Each is logged, traced and counted; tests expect none.

#include <concepts>
#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/ref.h"

namespace mibbo::Faults {

/// Any thread may report.
void Report(std::string_view what);
int Count();
void ResetCount();

/// Reports the exception being handled. Call it only inside a catch block.
void ReportCurrentException(std::string_view where);

/// A text, or a function that makes one. A handle is neither, and so goes to the overload below.
template <class Where>
concept Label = std::convertible_to<Where, std::string_view> || std::invocable<Where&>;

/// Runs `action`. An exception ends only that call, and is reported as at `where`: a text, or a function
/// that makes one, for a text that is dear to build and wanted only on a fault.
template <Label Where, class Action>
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

/// The same, reported as at what `owner` is, such as an object's path. That is asked only on a fault, when
/// the call that faulted may have destroyed it.
template <class T, class Action>
void Guard(const Ref<T>& owner, Action&& action) {
    Guard([&owner] { return WhereaboutsOf(owner); }, std::forward<Action>(action));
}

}  // namespace mibbo::Faults
