/*
 * Turns the start of a first-finger touch into a tap on the scene's objects. The frame update
 * looks for a touch that has just begun, a ray is cast through it, and the hits are walked nearest
 * first, each being offered the tap until one stops it. Offering and stopping are separate
 * questions: the first lets an object act, and the second alone decides whether the walk goes on.
 */
#include "rooms/touch/common_touch_manager.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/pointers.h"
#include "rooms/effects/touchable_effect_system.h"
#include "rooms/portals/player_return_position.h"
#include "rooms/portals/portal.h"
#include "rooms/props/common_touchable_system.h"

namespace mibbo::rooms {
namespace {

constexpr float kReach = 100;

/// Hands the tap to what the object has for it.
void Offer(const SceneObject& object) {
    if (object.Tag() == "Player") {
        Log::Info("[TouchManager] Hit Player. Skipping and continuing.");
        return;
    }
    if (Portal* portal = object.Find<Portal>()) {
        Log::Info("[TouchManager] Portal detected on: {}", object.Name());
        // The world origin stands in for the hit point, which this function is not given.
        portal->TakeTap(Vec3(0));
        return;
    }
    // There is no return in this branch, so an object that is also a prop gets the tap as that
    // too. A return point does not stop the tap by itself.
    if (PlayerReturnPosition* returnPoint = object.Find<PlayerReturnPosition>()) {
        Log::Info("[TouchManager] PlayerReturnPosition detected on: {}", object.Name());
        returnPoint->OnTouch();
    }
    if (CommonTouchableSystem* prop = object.Find<CommonTouchableSystem>()) {
        Log::Info("[TouchManager] Touchable detected on: {}", object.Name());
        prop->OnTouch();
    } else if (TouchableEffectSystem* prop = object.Find<TouchableEffectSystem>()) {
        Log::Info("[TouchManager] touchEffect detected on: {}", object.Name());
        prop->OnTouch();
    } else if (!CommonTouchManager::StopsTap(object)) {
        Log::Info("[TouchManager] Non-touchable hit: {}, continuing search.", object.Name());
    }
}

}  // namespace

MIBBO_REGISTER(CommonTouchManager);

void CommonTouchManager::OnUpdate() {
    if (Input::TouchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return;
    Log::Info("[TouchManager] Touch detected | Frame: {}", Time::FrameCount());
    CheckTouch(Input::GetTouch(0).position);
}

void CommonTouchManager::CheckTouch(Vec2 screenPosition) {
    if (Pointers::IsOverInterface() || !mainCamera) return;
    for (const RayHit& hit : HitsAlong(mainCamera->ScreenToRay(screenPosition))) {
        Log::Info("[TouchManager] Raycast hit: {} at ({:.2f}, {:.2f}, {:.2f})", hit.Object().Name(),
                  hit.point.x, hit.point.y, hit.point.z);
        Offer(hit.Object());
        if (StopsTap(hit.Object())) return;
    }
}

std::vector<RayHit> CommonTouchManager::HitsAlong(const Ray& ray) {
    return Physics::RaycastAll(ray, kReach, {.layers = LayerMask::Except({"SpawnPoint"})});
}

bool CommonTouchManager::StopsTap(const SceneObject& object) {
    // Asked before the components, so that a player who carries a touchable one still lets the tap
    // through.
    if (object.Tag() == "Player") return false;
    // Those that answer it by other means stop it too, so that a door behind them does not take it as well.
    return object.Find<Portal>() || object.Find<CommonTouchableSystem>() ||
           object.Find<TouchableEffectSystem>() || object.Find<ITouchable>() || object.Tag() == "StopsTaps";
}

}  // namespace mibbo::rooms
