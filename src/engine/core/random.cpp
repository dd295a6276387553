/*
 * Makes its numbers and shapes from a 64-bit Mersenne Twister, and holds two shared generators
 * that SeedAll seeds with opposite bits so that their streams differ.
 */
#include "engine/core/random.h"

#include <random>

namespace mibbo {

// The standard fixes this generator's output but not its distributions', so the ranges are made here.
struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : generator(std::make_unique<Generator>(seed)) {}

// Defined here because unique_ptr needs the complete Generator to delete it.
Random::~Random() = default;

Random& Random::Game() {
    static Random game(0);
    return game;
}

Random& Random::Cosmetic() {
    static Random cosmetic(~0ULL);
    return cosmetic;
}

void Random::SeedAll(std::uint64_t seed) {
    Game().generator->seed(seed);
    Cosmetic().generator->seed(~seed);
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds to
    // 1.
    return static_cast<float>((*generator)() >> 40) * 0x1p-24f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int end) {
    if (end <= min) return min;
    // Widened first, as `end - min` can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((*generator)() % count));
}

Vec2 Random::InsideCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // The root evens out the area: a draw of 0.25 gives radius 0.5, which encloses a quarter of
    // the disc.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnSphere() {
    // Bands of equal height on a sphere have equal area, so an even height spreads the points
    // evenly.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace mibbo
