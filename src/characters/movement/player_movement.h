#pragma once

#include "characters/movement/player_vfx.h"
#include "characters/movement/touch_walker.h"

namespace mibbo::characters {

class PlayerMovementJoystick;

/// The title character's base controller. Beside a joystick controller it takes no touches, but still serves
/// the teleports and the switching of the agent that props ask of it.
class PlayerMovement final : public TouchWalker {
public:
    /// Leaves the character hidden at the pose while the prop's routine runs, then shows it and switches
    /// its agent on. Start or await the result.
    Routine TeleportAndHiddenCharacter(Vec3 position, Quat rotation, TeleportParticleData particleData,
                                       std::function<Routine()> interactionRoutine = {});

    void PlayerPosition() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void BeforeTeleport() override { EnableLimit(false); }

    Ref<PlayerMovementJoystick> joystickMove;
};

}  // namespace mibbo::characters
