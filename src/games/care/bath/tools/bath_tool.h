#pragma once

#include "framework/touch/touch_framework_3d.h"
#include "games/care/bath/bath_game_manager.h"

namespace mibbo::games::bath {

/// Something that the child drags about one of the two sets. Its home is where the scene puts it.
class BathTool : public framework::TouchFramework3D {
public:
    /// There is nothing to drop a tool on: it goes home.
    void CheckCorrect(const Ref<SceneObject>& /*target*/) override { ResetPos(); }

protected:
    /// Just in front of Mibbo.
    struct Plane {
        Vec3 point;
        Vec3 normal;
    };
    static constexpr Plane kTubPlane{{24.5f, 0, 0}, kRight};
    static constexpr Plane kDryRoomPlane{{0, 0, 10.5f}, kForward};

    static BathGameManager& Game() { return *BathGameManager::Instance(); }
    /// Whether it is the collider of the Mibbo in the dry room.
    static bool IsMibbo(const Collider& collider);
    /// Limits are given in pixels of a 1920 x 1080 screen. These turn them into pixels of the real one.
    static float ScaledToWidth(float pixels);
    static float ScaledToHeight(float pixels);

    void OnCreate() override { ReturnBackPos = Object().Position(); }
    /// Puts it under the finger, on the plane. It stays put if the finger points past that.
    void MoveToFinger(const Plane& plane);
};

}  // namespace mibbo::games::bath
