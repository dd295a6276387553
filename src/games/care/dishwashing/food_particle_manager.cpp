#include "games/care/dishwashing/food_particle_manager.h"

#include "games/care/dishwashing/sink_head_manager.h"
#include "games/care/dishwashing/wash_dish_names.h"
#include "games/care/dishwashing/wash_dish_plate_control.h"

namespace mibbo::games::dishwashing {

MIBBO_REGISTER(FoodParticleManager);

void FoodParticleManager::Describe(Fields<FoodParticleManager>& fields) {
    fields("moveTargetPosition", &FoodParticleManager::moveTargetPosition);
    fields("washedReach", &FoodParticleManager::washedReach);
    fields("washedDrop", &FoodParticleManager::washedDrop);
    fields("moveSpeed", &FoodParticleManager::moveSpeed);
}

void FoodParticleManager::OnCreate() {
    rb = Object().Get<RigidBody>();
    if (rb) rb->useGravity = false;
    isMove = false;
}

void FoodParticleManager::OnStart() {
    StartRoutine(MoveSmoothly(moveTargetPosition ? moveTargetPosition->Position() : WashedOffPoint()));
}

Vec3 FoodParticleManager::WashedOffPoint() const {
    const Vec3 at = Object().Position();
    const SceneObject* dish = Object().Parent() ? Object().Parent()->Parent() : nullptr;
    Vec3 outwards = dish ? at - dish->Position() : kRight;
    outwards.y = 0;
    outwards = glm::length(outwards) > 0.01f ? glm::normalize(outwards) : kRight;
    return at + outwards * washedReach - Vec3{0, washedDrop, 0};
}

void FoodParticleManager::Touched(const Collider& other) {
    if (SinkHeadManager::IsStartWashingWithSink() && other.Object().Name() == InteracteObjName) isMove = true;
}

Routine FoodParticleManager::MoveSmoothly(Vec3 destination) {
    const Vec3 start = Object().Position();
    for (float fraction = 0;;) {
        co_await EndOfFrame{};
        if (fraction >= 1) {
            if (const Ref<WashDishPlateControl> plate = WashDishPlateControl::Instance())
                plate->CleanFoodParticle();
            Object().SetActive(false);
            co_return;
        }
        if (!isMove) continue;
        fraction = std::min(fraction + Time::Delta() * moveSpeed, 1.f);
        Object().SetPosition(Lerp(start, destination, fraction));
    }
}

}  // namespace mibbo::games::dishwashing
