#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "rooms/acting/end_position.h"
#include "rooms/touch/touchable.h"

namespace mibbo::characters {
class PlayerMovement;
}

namespace mibbo::rooms {

class CameraBoundaryFollow;

/// What the horse and the slide share. A touch fetches Mibbo, and the camera watches the ride. The touch lock
/// is closed from the touch until he can walk again.
class LivingroomRide : public Component, public ITouchable {
public:
    static void Describe(Fields<LivingroomRide>& fields);

    void OnTouch(Vec3 point) final;

protected:
    void OnStart() override;

    /// Before the teleport.
    virtual void Prepare() = 0;
    /// Starts the motion, and answers with what the camera is to follow.
    virtual SceneObject& GetOn() = 0;
    virtual void GetOff() = 0;

    Ref<characters::PlayerMovement> m_Player;

private:
    Routine CorDoInteraction();

    Ref<CameraBoundaryFollow> m_CameraBoundaryFollow;
    Asset<Sound> m_TouchSound;
    /// Both in seconds from the start of the ride: to its sound, and to its end.
    float m_SoundDelayTime = 0;
    float m_AnimDelayTime = 0;
    EndPosition m_EndPosition;
};

}  // namespace mibbo::rooms
