/*
 * Runs work on four pool threads and hands finished results to the main thread in the order the
 * work was started. Start takes a ticket on the calling thread, so the job's place in `pending` is
 * fixed before a worker touches it; the worker runs the job and then finishes the ticket. Deliver
 * takes finished tickets out under the lock and runs their callbacks without it, so a callback may
 * start or post more. Shutdown joins the workers first, then drops what was not delivered.
 */
#include "engine/core/jobs.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/frame.h"

namespace mibbo::Jobs {

// The namespace's `mutex` guards these fields. `waitedFor` is set once a frame has passed over the
// job, so patience is spent on it at most once.
struct Ticket::State {
    bool finished = false;
    bool waitedFor = false;
    std::function<void()> deliver;
};

namespace {

class WorkerPool {
public:
    ~WorkerPool() { Stop(); }

    void Add(std::function<void()> work) {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(work));
        while (workers.size() < kWorkerCount) {
            workers.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
        }
        wake.notify_one();
    }

    /// Queued work is still done: it may be a save.
    void Stop() { workers.clear(); }

private:
    static constexpr std::size_t kWorkerCount = 4;

    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request this still returns true while the queue has work, so the queue is
        // drained before the thread exits.
        while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
            auto work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            // The closure is destroyed here, unlocked; if its captures queued work as they died, a
            // held lock would deadlock.
            std::exchange(work, nullptr)();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> queue;
    std::vector<std::jthread> workers;
};

std::mutex mutex;
std::condition_variable finishedOne;
std::vector<std::shared_ptr<Ticket::State>> pending;
std::chrono::milliseconds patience{0};
int unfinishedOnPool = 0;
// Declared last, so destroyed first: the workers join while the mutex and `pending` they use still
// exist.
WorkerPool pool;

void CountOnPool(int change) {
    const std::scoped_lock lock(mutex);
    unfinishedOnPool += change;
    finishedOne.notify_all();
}

std::vector<std::function<void()>> TakeFinished() {
    std::unique_lock lock(mutex);
    if (patience.count() > 0) {
        // A busy machine must not change a run, so only what may never answer is given up on.
        finishedOne.wait(lock, [] { return unfinishedOnPool == 0; });
        finishedOne.wait_for(lock, patience, [] {
            return std::ranges::all_of(pending,
                                       [](const auto& job) { return job->finished || job->waitedFor; });
        });
    }
    std::vector<std::function<void()>> deliveries;
    std::erase_if(pending, [&](const auto& job) {
        job->waitedFor = true;
        if (job->finished) deliveries.push_back(std::exchange(job->deliver, nullptr));
        return job->finished;
    });
    return deliveries;
}

void Deliver() {
    for (const auto& deliver : TakeFinished()) {
        if (deliver) Faults::Guard("the result of a job", deliver);
    }
}

void Shutdown() {
    pool.Stop();
    // Declared before the lock, so the dropped closures die after it is released.
    decltype(pending) dropped;
    const std::scoped_lock lock(mutex);
    dropped.swap(pending);
    patience = {};
}

const FrameHook kDeliver{Phase::Deliver, Deliver, -10};
const FrameHook kShutdown{Phase::Shutdown, Shutdown, -10};

}  // namespace

Ticket::Ticket() : state(std::make_shared<State>()) {
    const std::scoped_lock lock(mutex);
    pending.push_back(state);
}

void Ticket::Finish(std::function<void()> deliver) const {
    const std::scoped_lock lock(mutex);
    state->deliver = std::move(deliver);
    state->finished = true;
    finishedOne.notify_all();
}

void Start(std::function<void()> work, std::function<void()> deliver) {
    CountOnPool(1);
    pool.Add([ticket = Ticket(), work = std::move(work), deliver = std::move(deliver)]() mutable {
        std::exchange(work, nullptr)();
        // Finishing comes before the count drops, so a count of 0 means that each pool ticket is
        // finished.
        ticket.Finish(std::exchange(deliver, nullptr));
        CountOnPool(-1);
    });
}

void Post(std::function<void()> action) {
    Ticket().Finish(std::move(action));
}

void SetPatience(std::chrono::milliseconds newPatience) {
    patience = newPatience;
}

std::chrono::milliseconds Patience() {
    return patience;
}

bool IsIdle() {
    const std::scoped_lock lock(mutex);
    return pending.empty();
}

}  // namespace mibbo::Jobs
