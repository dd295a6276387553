#pragma once

// Work off the main thread. Results reach the main thread at the start of a later frame, never inside the
// call that started them. Work must not touch scene objects; deliveries may. At shutdown, running work is
// waited for and undelivered results are dropped.

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/future.h"

namespace mibbo::Jobs {

/// A place in the order of delivery, for work that runs on a thread of the caller's own.
class Ticket {
public:
    /// Main thread only.
    Ticket();
    /// Hands over what to run on the main thread. Call it once, from any thread, also for cancelled work.
    void Finish(std::function<void()> deliver) const;

    struct State;

private:
    std::shared_ptr<State> state;
};

/// Runs `work` on a pool thread, then `deliver` on the main thread. `work` must not throw.
void Start(std::function<void()> work, std::function<void()> deliver);

/// Runs `work` on a pool thread. An exception fails the future with its message.
template <class Work, class T = std::invoke_result_t<Work>>
Future<T> Run(Work work) {
    struct Outcome {
        std::optional<typename Future<T>::Stored> value;
        std::string error;
    };
    const auto outcome = std::make_shared<Outcome>();
    const Promise<T> promise;
    Start(
        [outcome, work = std::move(work)]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    work();
                    outcome->value.emplace();
                } else {
                    outcome->value.emplace(work());
                }
            } catch (const std::exception& error) {
                outcome->error = error.what();
            }
        },
        [outcome, promise] {
            outcome->value ? promise.Succeed(std::move(*outcome->value)) : promise.Fail(outcome->error);
        });
    return promise.GetFuture();
}

/// Runs `action` on the main thread at the start of the next frame. Any thread may post.
void Post(std::function<void()> action);

/// Makes each frame wait for the work begun in the frame before, so that results arrive in the order of
/// starting and runs repeat: for the pool until it is done, and this long for tickets, which otherwise arrive
/// late. 0 never waits.
void SetPatience(std::chrono::milliseconds patience);
std::chrono::milliseconds Patience();
bool IsIdle();

}  // namespace mibbo::Jobs
