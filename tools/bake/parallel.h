#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace mibbo::bake {

/// Calls `work(0)` to `work(count - 1)` on all cores and waits. `work` must not throw.
template <class Work>
void InParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(
        std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace mibbo::bake
