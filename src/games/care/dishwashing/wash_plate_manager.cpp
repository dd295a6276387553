/*
 * Holds what a dish knows about itself: the material it wears once clean and the number of food
 * bits that WashDishPlateControl counts down the rinse by.
 */
#include "games/care/dishwashing/wash_plate_manager.h"

#include "games/care/dishwashing/food_particle_manager.h"

namespace mibbo::games::dishwashing {

MIBBO_REGISTER(WashPlateManager);

void WashPlateManager::Describe(Fields<WashPlateManager>& fields) {
    fields("plateMR", &WashPlateManager::plateMR).Required();
    fields("matPlate", &WashPlateManager::matPlate);
    fields("foodParticleCount", &WashPlateManager::foodParticleCount);
}

void WashPlateManager::Check() const {
    // Inactive bits are counted too, so foodParticleCount must include those that start hidden.
    const auto bits = std::ssize(Object().GetAllInChildren<FoodParticleManager>(Inactive::Include));
    if (bits != foodParticleCount || bits == 0)
        throw DataError(
            fmt::format("foodParticleCount is {} but the dish has {} food bits; it needs at least one",
                        foodParticleCount, bits));
}

void WashPlateManager::ChangeToCleanTexture() {
    // Replaces the whole material, not just its picture.
    plateMR->material = matPlate;
}

}  // namespace mibbo::games::dishwashing
