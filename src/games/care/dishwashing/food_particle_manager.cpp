/*
 * Keeps a bit of food still until running water touches it, then glides it off the dish, reports
 * it to the plate and hides it. The destination is fixed in OnStart, and Touched merely sets the
 * flag that the waiting coroutine polls.
 */
#include "games/care/dishwashing/food_particle_manager.h"

#include "games/care/dishwashing/sink_head_manager.h"
#include "games/care/dishwashing/wash_dish_names.h"
#include "games/care/dishwashing/wash_dish_plate_control.h"
#include "shell/games/tools/glide.h"

namespace mibbo::games::dishwashing {

MIBBO_REGISTER(FoodParticleManager);

void FoodParticleManager::Describe(Fields<FoodParticleManager>& fields) {
    fields("moveTargetPosition", &FoodParticleManager::moveTargetPosition);
    fields("washedReach", &FoodParticleManager::washedReach);
    fields("washedDrop", &FoodParticleManager::washedDrop);
    fields("moveSpeed", &FoodParticleManager::moveSpeed);
}

void FoodParticleManager::Check() const {
    if (moveSpeed <= 0) throw DataError("moveSpeed must be above 0, or the bit is never washed off");
}

void FoodParticleManager::OnCreate() {
    rb = Object().Get<RigidBody>();
    if (rb) rb->useGravity = false;
    isMove = false;
}

void FoodParticleManager::OnStart() {
    StartRoutine(MoveSmoothly(moveTargetPosition ? moveTargetPosition->Position() : WashedOffPoint()));
}

// Leads level away from the dish, which is the grandparent, and then down. With a reach of 2 and a
// drop of 1, a bit at (1, 3, 0) on a dish at (0, 2, 0) goes to (3, 2, 0).
Vec3 FoodParticleManager::WashedOffPoint() const {
    const Vec3 at = Object().Position();
    const SceneObject* dish = Object().Parent() ? Object().Parent()->Parent() : nullptr;
    Vec3 outwards = dish ? at - dish->Position() : kRight;
    outwards.y = 0;
    // Almost at the dish's centre there is no usable direction to normalise, so the bit goes
    // right.
    outwards = glm::length(outwards) > 0.01f ? glm::normalize(outwards) : kRight;
    return at + outwards * washedReach - Vec3{0, washedDrop, 0};
}

void FoodParticleManager::Touched(const Collider& other) {
    if (SinkHeadManager::IsStartWashingWithSink() && other.Object().Name() == InteracteObjName) isMove = true;
}

Routine FoodParticleManager::MoveSmoothly(Vec3 destination) {
    // It lies still until the water reaches it; once caught, it goes all the way, water or not.
    co_await Until{[this] { return isMove; }};
    co_await shell::Glide(&Object(), destination, moveSpeed);
    co_await EndOfFrame{};
    if (const Ref<WashDishPlateControl> plate = WashDishPlateControl::Instance()) plate->CleanFoodParticle();
    Object().SetActive(false);
}

}  // namespace mibbo::games::dishwashing
