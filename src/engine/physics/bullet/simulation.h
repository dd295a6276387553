#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_tracker.h"

namespace mibbo {

/// Moves the rigid bodies. It mirrors the scene in Bullet only while some body is not kinematic.
class Simulation final {
public:
    Simulation();
    ~Simulation();

    /// Runs one physics step, and returns what is pressed together after it.
    std::vector<Touching> Step();
    void Reset();

private:
    class World;
    std::unique_ptr<World> world;
};

}  // namespace mibbo
