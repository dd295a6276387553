/*
 * Runs tasks on worker threads and the main thread, with one mutex guarding their states and
 * `awaits` links. Each new link and each finished task wakes all sleepers to look again. A thread
 * that waits for a task runs whatever holds it up, if it may.
 */
#include "bake/pipeline/scheduler.h"

#include <algorithm>

namespace mibbo::bake {

Scheduler::Scheduler(const std::vector<bool>& onMainThread, std::function<void(std::size_t)> run)
    : run(std::move(run)) {
    for (const bool main : onMainThread) tasks.push_back({.onMainThread = main});
}

void Scheduler::RunAll() {
    RunOffMainThread();
    RunEach(true);
}

void Scheduler::RunOffMainThread() {
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::jthread([this] { RunEach(false); });
    ServeWorkers();
}

void Scheduler::RunNow(std::size_t task) {
    std::unique_lock lock(mutex);
    if (tasks[task].state == State::Waiting) Run(tasks[task], lock);
}

void Scheduler::ServeWorkers() {
    const auto isUnfinished = [](const Task& task) {
        return !task.onMainThread && task.state != State::Done;
    };
    const auto needsMainThread = [](const Task& task) {
        return task.awaits && task.awaits->onMainThread && task.awaits->state == State::Waiting;
    };
    std::unique_lock lock(mutex);
    while (std::ranges::any_of(tasks, isUnfinished)) {
        const auto blocked = std::ranges::find_if(tasks, needsMainThread);
        blocked == tasks.end() ? changed.wait(lock) : Run(*blocked->awaits, lock);
    }
}

bool Scheduler::Await(std::size_t asker, std::size_t needed) {
    std::unique_lock lock(mutex);
    // If 0 waits for 1 and 1 asks for 0, the chain from 0 reaches 1, and waiting would never end.
    // Check and link happen under one lock, so no cycle slips in between.
    for (const Task* task = &tasks[needed]; task; task = task->awaits) {
        if (task == &tasks[asker]) return false;
    }
    if (tasks[needed].state == State::Done) return true;

    tasks[asker].awaits = &tasks[needed];
    // Wakes ServeWorkers, which may have to run the needed task on the main thread.
    changed.notify_all();
    const bool isMain = std::this_thread::get_id() == mainThread;
    while (tasks[needed].state != State::Done) {
        // What holds us up may be a worker that waits for the main thread, which is us.
        Task* obstacle = &tasks[needed];
        while (obstacle->awaits) obstacle = obstacle->awaits;
        if (obstacle->state == State::Waiting && (isMain || !obstacle->onMainThread)) {
            Run(*obstacle, lock);
        } else {
            changed.wait(lock);
        }
    }
    tasks[asker].awaits = nullptr;
    return true;
}

void Scheduler::RunEach(bool onMainThread) {
    std::unique_lock lock(mutex);
    for (Task& task : tasks) {
        if (task.state == State::Waiting && task.onMainThread == onMainThread) Run(task, lock);
    }
}

// Called with the lock held and the task still waiting. Marking it Running before the unlock keeps
// others from starting it, and unlocking lets the task call Await. The number comes from its
// address, so `tasks` must not grow by then.
void Scheduler::Run(Task& task, std::unique_lock<std::mutex>& lock) {
    task.state = State::Running;
    lock.unlock();
    run(static_cast<std::size_t>(&task - tasks.data()));
    lock.lock();
    task.state = State::Done;
    changed.notify_all();
}

}  // namespace mibbo::bake
