#include "games/tracing/tidyup/colormatch/toy_car_color_matching_random_pos.h"

#include "engine/core/random.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(ToyCarColorMatchingRandomPos);

namespace {

bool SamePlace(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

}  // namespace

void ToyCarColorMatchingRandomPos::Describe(Fields<ToyCarColorMatchingRandomPos>& fields) {
    fields("carList", &ToyCarColorMatchingRandomPos::carList);
}

// Shuffling until no car is on its own place never ends with one car, or with two cars on one spot.
void ToyCarColorMatchingRandomPos::Check() const {
    if (carList.size() < 2) throw DataError("carList needs two cars or more, or no car can leave its place");
    for (std::size_t i = 0; i < carList.size(); ++i) {
        for (std::size_t j = i + 1; j < carList.size(); ++j) {
            if (SamePlace(carList[i]->Object().Position(), carList[j]->Object().Position()))
                throw DataError("no two cars of carList may stand on one spot");
        }
    }
}

bool ToyCarColorMatchingRandomPos::HasAnyIndexMatch(const std::vector<Ref<Frame3D>>& cars) const {
    for (std::size_t i = 0; i < cars.size() && i < originalPositions.size(); ++i) {
        if (SamePlace(cars[i]->Object().Position(), originalPositions[i])) return true;
    }
    return false;
}

void ToyCarColorMatchingRandomPos::AssignRandomPositions() {
    originalPositions.clear();
    for (const Ref<Frame3D>& car : carList) originalPositions.push_back(car->Object().Position());
    // The scene is checked at bake, but a guard keeps a bad one from hanging the game.
    for (int tries = 0; tries < 1000; ++tries) {
        Random::Game().Shuffle(carList);
        if (!HasAnyIndexMatch(carList)) break;
    }
    for (std::size_t i = 0; i < carList.size(); ++i) {
        SceneObject& car = carList[i]->Object();
        car.SetPosition(originalPositions[i]);
        carList[i]->SetStartTransform(originalPositions[i], car.Rotation());
    }
}

}  // namespace mibbo::games::tidyup
