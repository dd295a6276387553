#include "engine/core/noise.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace mibbo::Noise {

float Perlin(float x, float y) {
    // glm's lies in [-1, 1], and reaches neither end in practice.
    return std::clamp(glm::perlin(glm::vec2(x, y)) * 0.5f + 0.5f, 0.f, 1.f);
}

}  // namespace mibbo::Noise
