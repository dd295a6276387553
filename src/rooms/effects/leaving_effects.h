#pragma once

// The effects that leave the room. Mibbo comes back to the object's `PlayerReturnPosition`, if it has one.

#include "rooms/effects/touchable_effect_system.h"

namespace mibbo::rooms {

class GameEffect final : public Component, public ITouchEffect {
public:
    static void Describe(Fields<GameEffect>& fields);

    void Handle() override;

    /// With `useGamePlayer`, the key of a game's data.
    std::string gameSceneName;
    bool useGamePlayer = false;
};

class VideoEffect final : public Component, public ITouchEffect {
public:
    static void Describe(Fields<VideoEffect>& fields);

    void Handle() override;

    std::string objectKey;
};

}  // namespace mibbo::rooms
