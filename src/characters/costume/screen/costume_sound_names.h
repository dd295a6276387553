#pragma once

#include <string>

#include "engine/core/random.h"

/// Names in the dressing room's sound table. Each call draws a variant.
namespace mibbo::characters::CostumeSoundNames {

inline std::string Touch() {
    return "closet_touch" + std::to_string(Random::Game().Range(1, 3));
}
inline std::string Ending() {
    return "closet_ending" + std::to_string(Random::Game().Range(1, 5));
}

}  // namespace mibbo::characters::CostumeSoundNames
