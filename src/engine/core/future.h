#pragma once

// A result that arrives later, on the main thread: a load, a request, a job. Copies share one state.
// In a routine, `co_await future` gives the value and throws FutureError on failure, while
// `co_await future.Done()` only waits.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/waits.h"

namespace mibbo {

class FutureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Promise;

template <class T = void>
class Future {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    /// One that nobody has promised: it counts as failed.
    Future() = default;

    bool IsValid() const { return state != nullptr; }
    bool IsDone() const { return !state || state->done; }
    bool Succeeded() const { return state && state->value; }
    bool Failed() const { return IsDone() && !Succeeded(); }
    /// From 0 to 1.
    float Progress() const { return IsDone() ? 1 : state->progress; }
    std::string Error() const { return state ? state->error : "never started"; }

    /// Throws FutureError unless it succeeded.
    Stored& Value() const {
        if (!Succeeded()) throw FutureError(IsDone() ? Error() : "not finished yet");
        return *state->value;
    }

    /// Calls back on success or failure; at once if that is already known.
    void Then(std::function<void(const Future&)> callback) const {
        if (IsDone()) return callback(*this);
        state->callbacks.push_back(std::move(callback));
    }

    Until Done() const {
        return {[future = *this] { return future.IsDone(); }};
    }

    auto operator co_await() const {
        struct Awaiter : Until {
            Future future;
            T await_resume() const { return static_cast<T>(future.Value()); }
        };
        return Awaiter{Done(), *this};
    }

private:
    friend class Promise<T>;

    struct State {
        bool done = false;
        float progress = 0;
        std::optional<Stored> value;
        std::string error;
        std::vector<std::function<void(const Future&)>> callbacks;
    };

    std::shared_ptr<State> state;
};

/// The giving end of a Future. Only the first Succeed or Fail counts.
template <class T = void>
class Promise {
public:
    using Stored = typename Future<T>::Stored;

    Promise() { future.state = std::make_shared<typename Future<T>::State>(); }

    const Future<T>& GetFuture() const { return future; }
    void SetProgress(float progress) const { future.state->progress = progress; }

    void Succeed(Stored value = {}) const {
        if (future.IsDone()) return;
        future.state->value.emplace(std::move(value));
        Finish();
    }

    void Fail(std::string error) const {
        if (future.IsDone()) return;
        future.state->error = std::move(error);
        Finish();
    }

private:
    void Finish() const {
        const Future<T> finished = future;  // A callback may destroy this promise.
        finished.state->done = true;
        for (const auto& callback : std::exchange(finished.state->callbacks, {})) {
            Faults::Guard("a completion callback", [&] { callback(finished); });
        }
    }

    Future<T> future;
};

}  // namespace mibbo
