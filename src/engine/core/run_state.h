#pragma once

#include "engine/core/frame.h"

namespace mibbo {

/// A static value that lasts for one run of the app: shutdown makes it anew, so that a test, or a second run
/// in the same process, starts clean. Use it at namespace scope or as a static member, never as a local.
template <class T>
class RunState {
public:
    RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value{};
    FrameHook reset{Phase::Shutdown, [this] { value = T{}; }, -30};
};

}  // namespace mibbo
