#pragma once

#include <string>

#include "games/care/carwash/toycar_wash_game_manager.h"

namespace mibbo::games::carwash {

/// A sound that a tool keeps going while it works: played again only once its last play has ended.
struct ReplayedSound {
    void Keep() {
        if (Time::Now() <= soundTime + delay) return;
        soundTime = Time::Now();
        delay = ToycarWashGameManager::Instance()->PlaySound(name);
    }

    std::string name;
    double soundTime = 0;
    float delay = 0;
};

}  // namespace mibbo::games::carwash
