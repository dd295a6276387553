#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace mibbo::bake {

/// Does numbered tasks once each on all cores, where a task finds out only as it runs which others
/// it needs, and some must run on the thread that made the scheduler.
class Scheduler final {
public:
    /// `run` must not throw.
    Scheduler(const std::vector<bool>& onMainThread, std::function<void(std::size_t)> run);

    void RunAll();
    /// Does all that may run on any thread, and of the rest only what those need.
    void RunOffMainThread();
    /// Does one task here and now, unless it is done.
    void RunNow(std::size_t task);

    /// From inside task `asker`: returns once `needed` is done, doing it here if nobody has begun.
    /// False, at once, when `needed` is itself waiting for `asker`.
    [[nodiscard]] bool Await(std::size_t asker, std::size_t needed);

private:
    enum class State { Waiting, Running, Done };
    struct Task {
        bool onMainThread = false;
        State state = State::Waiting;
        Task* awaits = nullptr;
    };

    void RunEach(bool onMainThread);
    void ServeWorkers();
    void Run(Task& task, std::unique_lock<std::mutex>& lock);

    std::vector<Task> tasks;
    std::function<void(std::size_t)> run;
    std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
};

}  // namespace mibbo::bake
