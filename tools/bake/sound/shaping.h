// What can be done to a mono wave after it has been made.
#pragma once

#include <vector>

#include "bake/sound/wave.h"

namespace mibbo::bake {

/// A value that changes over a sound: its points are spread evenly from start (0) to end (1).
struct Curve {
    std::vector<double> points;

    double At(double progress) const;
    /// Glides by ratio, as the ear expects of a pitch. The points must be above 0.
    double PitchAt(double progress) const;
    Curve Times(double factor) const;
};

enum class Pass { Low, Band, High };

/// A two-pole filter that stays stable while its frequency moves.
class Filter final {
public:
    /// `q` is 0.7 for a plain slope, and higher for one that rings.
    void Tune(double hz, double q);
    double Run(double sample, Pass pass);

private:
    double slope = 0;
    double damping = 1;
    double bandState = 0;
    double lowState = 0;
};

void ApplyFilter(Wave& wave, Pass pass, const Curve& hz, double q);
/// Lets the wave ring in a hollow thing that resonates at each of `hz`.
void ApplyBody(Wave& wave, const std::vector<double>& hz, double q);
/// Multiplies by `gain`, and eases both ends to zero so that neither clicks.
void ApplyEnvelope(Wave& wave, const Curve& gain, double attackSeconds);
void ApplyTremolo(Wave& wave, double hz, double depth);
void ApplyEcho(Wave& wave, double seconds, double feedback);
/// Adds the reflections of a small room; `amount` is their strength, 0 to 1.
void ApplyRoom(Wave& wave, double amount);

}  // namespace mibbo::bake
