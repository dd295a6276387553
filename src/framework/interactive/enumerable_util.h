/*
 * Copies a sequence into a container of its own, then picks from, shuffles or queues the copy, so
 * the original keeps its order.
 */
#pragma once

#include <deque>
#include <queue>
#include <vector>

#include "engine/core/random.h"

/// For any sequence.
namespace mibbo::framework::InteractiveCore::IEnumerableUtil {

/// Throws std::out_of_range for an empty one.
auto RandomPick(const auto& sequence) {
    // The parentheses matter: braces would make a vector of the two iterators.
    const std::vector items(std::begin(sequence), std::end(sequence));
    return Random::Game().Pick(items);
}

auto RandomSort(const auto& sequence) {
    std::vector items(std::begin(sequence), std::end(sequence));
    Random::Game().Shuffle(items);
    return items;
}

auto ToQueue(const auto& sequence) {
    return std::queue(std::deque(std::begin(sequence), std::end(sequence)));
}

}  // namespace mibbo::framework::InteractiveCore::IEnumerableUtil
