#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/math.h"

namespace mibbo {

/// The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// For whatever affects play.
    static Random& Game();
    /// For particles, blinks and the like, so that adding one never changes how a game goes.
    static Random& Cosmetic();
    static void SeedAll(std::uint64_t seed);

    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max);
    /// From `min` up to, but not including, `end`; `min` when the range is empty.
    int Range(int min, int end);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 OnSphere();

    /// Throws std::out_of_range for an empty list.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int count = static_cast<int>(list.size()); count > 1; --count) {
            std::swap(list[count - 1], list[Range(0, count)]);
        }
    }

private:
    struct Generator;
    std::unique_ptr<Generator> generator;
};

}  // namespace mibbo
