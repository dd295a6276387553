#pragma once

// Smooth noise: values that drift as their point moves, alike for near points and unrelated for far ones,
// and always the same for the same point. For a wobble that must not jump.

namespace mibbo::Noise {

/// Perlin noise in the plane, from 0 to 1, about 0.5 on average; 0.5 at every point of whole coordinates.
float Perlin(float x, float y);

}  // namespace mibbo::Noise
