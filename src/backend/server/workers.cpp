/*
 * A fixed set of threads takes jobs from one queue in order of arrival. Each change to the queue
 * also publishes its length in the shared Demand, which waiting connections read without the
 * mutex.
 */
#include "backend/server/workers.h"

namespace mibbo::backend {

Workers::Workers(size_t count, Demand& demand) : demand(demand) {
    for (size_t made = 0; made < count; ++made) threads.emplace_back([this] { Work(); });
}

Workers::~Workers() {
    shutdown();
}

void Workers::enqueue(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
        demand.waiting = jobs.size();
    }
    wake.notify_one();
}

void Workers::shutdown() {
    {
        const std::scoped_lock lock(mutex);
        ending = true;
    }
    wake.notify_all();
    // The destructor calls this again after an explicit shutdown, and then finds no thread left to
    // join.
    for (std::thread& thread : threads) {
        if (thread.joinable()) thread.join();
    }
}

void Workers::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return ending || !jobs.empty(); });
            // Those already accepted are answered first.
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
            demand.waiting = jobs.size();
        }
        // Runs outside the lock, so that other workers can take jobs meanwhile.
        job();
    }
}

}  // namespace mibbo::backend
