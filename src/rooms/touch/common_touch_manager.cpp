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

/// False when the tap goes on to what lies behind.
bool Offer(const SceneObject& object) {
    if (object.Tag() == "Player") {
        Log::Info("[TouchManager] Hit Player. Skipping and continuing.");
        return false;
    }
    if (Portal* portal = object.Find<Portal>()) {
        Log::Info("[TouchManager] Portal detected on: {}", object.Name());
        portal->TakeTap(Vec3(0));
        return true;
    }
    if (PlayerReturnPosition* returnPoint = object.Find<PlayerReturnPosition>()) {
        Log::Info("[TouchManager] PlayerReturnPosition detected on: {}", object.Name());
        returnPoint->OnTouch();
    }
    if (CommonTouchableSystem* prop = object.Find<CommonTouchableSystem>()) {
        Log::Info("[TouchManager] Touchable detected on: {}", object.Name());
        prop->OnTouch();
        return true;
    }
    if (TouchableEffectSystem* prop = object.Find<TouchableEffectSystem>()) {
        Log::Info("[TouchManager] touchEffect detected on: {}", object.Name());
        prop->OnTouch();
        return true;
    }
    // These answer the tap by other means, and a door behind them must not take it as well.
    if (object.Find<ITouchable>() || object.Tag() == "StopsTaps") return true;
    Log::Info("[TouchManager] Non-touchable hit: {}, continuing search.", object.Name());
    return false;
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
    const QueryFilter filter{.layers = LayerMask::Except({"SpawnPoint"})};
    for (const RayHit& hit : Physics::RaycastAll(mainCamera->ScreenToRay(screenPosition), kReach, filter)) {
        Log::Info("[TouchManager] Raycast hit: {} at ({:.2f}, {:.2f}, {:.2f})", hit.Object().Name(),
                  hit.point.x, hit.point.y, hit.point.z);
        if (Offer(hit.Object())) return;
    }
}

}  // namespace mibbo::rooms
