#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "rooms/touch/touchable.h"

namespace mibbo::rooms {

/// Base of the props that answer a touch with a short scripted interaction.
class InteractionObject : public Component, public ITouchable {
public:
    static void Describe(Fields<InteractionObject>& fields);

    /// What every accepted touch does: the touch ban, the return point and the log.
    void OnTouch(Vec3 point) override;

    /// Closes the touch lock until the interaction ends.
    bool m_NeedTouchBan = false;
    float m_AdditionalDelayTime = 0;
    /// Shows `m_FxCamObj` while the interaction runs.
    bool m_UseCamFx = false;
    Ref<SceneObject> m_FxCamObj;
    Asset<Sound> m_TouchSound;
    /// In place of the touch sound, when a counted parameter wraps.
    Asset<Sound> m_ResetSound;

protected:
    virtual Routine CorDoInteraction();
    /// Undoes the touch ban and the effect camera, and resumes the speech bubble.
    virtual void EndInteraction();

    static bool CheckTouchable();
    bool CheckUsingFxCam() const { return m_UseCamFx && m_FxCamObj; }
    void ShowFxCam(bool shown) const;
    static void PlaySound(const Asset<Sound>& sound);

    RoutineHandle m_CorDoInteraction;
    bool isPlayingAnim = false;
};

}  // namespace mibbo::rooms
