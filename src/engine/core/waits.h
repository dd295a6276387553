#pragma once

// What a routine can `co_await`, beside a Future or another routine. To make something else awaitable,
// give it an `operator co_await` that returns an Until.

#include <coroutine>
#include <functional>

namespace mibbo {

/// Conditions are tried at once, so one that already holds costs no frame; then once a frame.
struct Until {
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> step) const;
    void await_resume() const {}
};

struct While {
    std::function<bool()> condition;

    Until operator co_await() const {
        return {[holds = condition] { return !holds(); }};
    }
};

/// Scaled time. Always at least one frame.
struct Seconds : std::suspend_always {
    explicit Seconds(double seconds) : seconds(seconds) {}
    void await_suspend(std::coroutine_handle<> step) const;

    double seconds;
};

/// Unscaled time. Always at least one frame.
struct RealSeconds : std::suspend_always {
    explicit RealSeconds(double seconds) : seconds(seconds) {}
    void await_suspend(std::coroutine_handle<> step) const;

    double seconds;
};

struct NextFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<> step) const;
};

/// Asked during the end of a frame, it means the next one.
struct EndOfFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<> step) const;
};

/// Resumes after the next physics step.
struct FixedStep : std::suspend_always {
    void await_suspend(std::coroutine_handle<> step) const;
};

}  // namespace mibbo
