#pragma once

#include "engine/scene/fields.h"

namespace mibbo::shell {

/// Where the character is to stand, in the world.
struct PlayerPositionData {
    static void Describe(Fields<PlayerPositionData>& fields) {
        fields("position", &PlayerPositionData::position);
        fields("rotation", &PlayerPositionData::rotation);
    }

    Vec3 position{0};
    Quat rotation = kNoRotation;
};

}  // namespace mibbo::shell
