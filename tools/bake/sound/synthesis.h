// The raw sounds that effects are made of. Each is mono, at no particular level, and throws
// std::invalid_argument on a name that it does not know.
#pragma once

#include <random>
#include <string_view>

#include "bake/sound/shaping.h"
#include "bake/sound/wave.h"

namespace mibbo::bake {

/// Chance that falls the same way on every bake and every machine.
class Dice final {
public:
    explicit Dice(unsigned seed) : generator(seed) {}
    /// From -1 to 1.
    double Roll() { return double(generator()) / std::mt19937::max() * 2 - 1; }

private:
    std::mt19937 generator;
};

/// How long a sound is and how its pitch moves.
struct Contour {
    double seconds = 0;
    Curve hz;
    double vibratoHz = 0;
    double vibratoSemitones = 0;
    double roughSemitones = 0;  ///< Each cycle strays from the pitch by up to this.
};

/// `form` is sine, triangle, square, saw or clicks.
Wave Tone(std::string_view form, const Contour& contour, Dice& dice);
/// `color` is white, pink or brown.
Wave Noise(std::string_view color, double seconds, Dice& dice);
/// A bubble or a drop: it rings, and rises in pitch as it dies.
Wave Bubble(double hz, double seconds);
Wave Pluck(double hz, double seconds, Dice& dice);
/// Something of that material, hit once.
Wave Strike(std::string_view material, double hz, double seconds, Dice& dice);
/// A throat gliding through `sounds` ("m i a u"). `throat` is 1 for a grown-up, and 0.5 for one
/// half as long; `breath` is the share of air in the voice, 0 to 1.
Wave Call(std::string_view sounds, const Contour& contour, double throat, double breath, Dice& dice);

}  // namespace mibbo::bake
