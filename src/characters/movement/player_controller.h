#pragma once

// What the title character's controllers share: the agent, steering, the idle query and the teleport.
//
// A teleport cancels no other, and ends with its scene. TeleportAndCallback leaves the agent off: the caller
// switches it on again when its reaction is over.

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace mibbo {
class Animator;
class Camera;
class WalkAgent;
struct Touch;
}  // namespace mibbo

namespace mibbo::rooms {
class ViewportBoundaryLimiter;
}

namespace mibbo::characters {

class PlayerVFX;

class PlayerController : public Component {
public:
    static constexpr float NAV_TOUCH_DISTANCE = 0.3f;
    static constexpr std::string_view ANIM_SPEED = "Speed";
    static constexpr std::string_view ANIM_TELEPORT = "ch_baby_main_teleport_ani";
    static constexpr float TELEPORT_APPEAR_SOUND_TIME = 0.3f;
    static constexpr float TELEPORT_ANIM_TIME_FIRST = 0.48571428f;
    static constexpr float TELEPORT_ANIM_DISAPPEAR_TIME = 0.5f;
    static constexpr float TELEPORT_ANIM_TIME_SECOND = 0.51428574f;
    static constexpr float TELEPORT_ANIM_RANGE = 3;

    static void Describe(Fields<PlayerController>& fields);

    /// A near pose is taken, and the callback run, inside this call; a far one after a show of two seconds.
    void TeleportAndCallback(Vec3 position, Quat rotation, std::function<void()> callback = {});
    void EnableAgent(bool enable);
    /// Always false while the controller's `playerMovement` is unset.
    bool IsPlayerIdle() const;
    /// Through any controller of this character.
    bool IsTeleporting() const;
    /// From the start of a teleport until the prop that fetched him lets go. Nothing else may animate him
    /// then.
    bool IsHeldByProp() const;

    bool IsInteracting() const { return isInteracting; }
    void SetIsInteracting(bool interacting) { isInteracting = interacting; }

    /// Whether the touch is on the character, even behind something else.
    bool ToggleEmotionUI(const Touch& touch) const;
    /// Whether the character faces the camera.
    bool CheckRotaionWay() const;

    bool movementEnabled = false;  ///< Set on being placed at a spawn pose. Movement does not depend on it.
    float moveSpeed = 5;
    float rotationSpeed = 10;
    float dragSensitivity = 1;
    float stopDistance = 0.1f;
    Ref<Camera> mainCamera;
    Ref<Animator> anim;  ///< Its object is the visible model.
    Ref<Animator> footAnim;
    Ref<rooms::ViewportBoundaryLimiter> limiter;
    Ref<WalkAgent> agent;
    Ref<PlayerVFX> playerVFX;

protected:
    static constexpr float kDragPixels = 20;

    void OnCreate() override;
    void OnStart() override;

    /// The controller for which the idle query answers, if any.
    virtual const PlayerController* IdleSubject() const = 0;
    virtual bool IsBusy() const { return isInteracting || isDragging || isMovingToPoint; }
    virtual void BeforeTeleport() {}
    virtual void OnTap(const Touch& /*touch*/) {}
    virtual void OnDragged() {}

    void SetUpAgent() const;
    /// Puts the character at the portal whose key names both rooms of the spawn key.
    static void PlaceAtSpawnPortal();

    /// Follows the first finger, and tells taps from drags.
    void TrackTouch();
    /// Ends a drag whose finger was cancelled, or lifted over the interface or under the touch lock.
    void ForgetLiftedFinger();
    /// One frame's step. `direction` is of length 1, as seen on the screen.
    void Steer(Vec2 direction);
    void TurnTowards(Vec3 direction) const;
    void SetAnimatorSpeed(float speed) const;
    void EnableLimit(bool on) const;
    void PlayFootMarker(Vec3 point) const;
    void PlayFootMarkerHere() const;

    void StandStill();
    bool IsNear(Vec3 position) const;
    /// The first half of the show, which ends with the hidden character at its target.
    Routine VanishTo(Vec3 position, Quat rotation);

    Vec2 touchStartPos{0};
    Vec2 touchCurrentPos{0};
    bool isDragging = false;
    bool isMovingToPoint = false;

private:
    Routine Teleport(Vec3 position, Quat rotation, std::function<void()> callback);

    bool touchBegin = false;
    bool isInteracting = false;
    /// Each running teleport keeps a copy, which it lets go however it ends.
    std::shared_ptr<bool> teleportTicket = std::make_shared<bool>();
};

}  // namespace mibbo::characters
