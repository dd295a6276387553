#pragma once

// Routines are coroutines that the engine steps on the main thread.
//
// - Calling one only makes it. Start it (Component::StartRoutine, StartTask) or `co_await` it from another;
//   its first step then runs inside that call.
// - Stopping a routine stops what it nests, and runs the destructors of its locals. One stopped during its
//   own step runs on to its next wait.
// - An exception passes to the awaiting routine; at the top it ends the routine and counts as a fault.
// - Take parameters by value, and never make a capturing lambda a coroutine: both would dangle.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/waits.h"

namespace mibbo {

template <class T>
struct TaskResult {
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

/// A routine that gives a value to the one that awaits it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { exception = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Task() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return frame.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame.promise().caller = caller;
        return frame;
    }
    T await_resume() {
        if (frame.promise().exception) std::rethrow_exception(frame.promise().exception);
        return frame.promise().Take();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

using Routine = Task<void>;

class RunningRoutine;

/// Names a started routine without keeping it alive. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Harmless when it is not running.
    void Stop() const;

    Until operator co_await() const {
        return {[handle = *this] { return !handle.IsRunning(); }};
    }

private:
    friend void RunFirstStep(const RoutineHandle& prepared);

    std::weak_ptr<RunningRoutine> routine;
};

/// Starts a routine that belongs to no object: it outlives scenes, so it must reach objects through Refs.
RoutineHandle StartTask(Routine routine);

/// For owners of routines, which need the handle before the first step, as that step may stop it.
/// `describe` names the owner in the report of an exception.
RoutineHandle PrepareRoutine(Routine routine, std::function<std::string()> describe);
void RunFirstStep(const RoutineHandle& prepared);

}  // namespace mibbo
