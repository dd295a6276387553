#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/server/connection.h"

namespace mibbo::backend {

/// The library's pool of threads, but one that says how many connections wait for a worker, so that a slow
/// connection can give up its worker to them.
class Workers final : public httplib::TaskQueue {
public:
    Workers(size_t count, Demand& demand);
    ~Workers() override;

    void enqueue(std::function<void()> job) override;
    void shutdown() override;

private:
    void Work();

    Demand& demand;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool ending = false;
    std::vector<std::thread> threads;
};

}  // namespace mibbo::backend
