/*
 * Supplies the steps that touchable props share around their own effects. A derived `OnTouch`
 * checks `CheckTouchable` first and then calls the base version, which may close the touch lock.
 * From there the derived class owes a call to `EndInteraction`, its counterpart.
 */
#include "rooms/interactions/interaction_object.h"

#include "framework/sound/orv_sound_manager.h"
#include "rooms/acting/bubble_hold.h"
#include "rooms/portals/player_return_position.h"
#include "rooms/props/prop_log.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {

void InteractionObject::Describe(Fields<InteractionObject>& fields) {
    fields("m_NeedTouchBan", &InteractionObject::m_NeedTouchBan);
    fields("m_AdditionalDelayTime", &InteractionObject::m_AdditionalDelayTime);
    fields("m_UseCamFx", &InteractionObject::m_UseCamFx);
    fields("m_FxCamObj", &InteractionObject::m_FxCamObj);
    fields("m_TouchSound", &InteractionObject::m_TouchSound);
    fields("m_ResetSound", &InteractionObject::m_ResetSound);
}

bool InteractionObject::CheckTouchable() {
    return shell::CommonUtilities::CheckTouchable();
}

void InteractionObject::OnTouch(Vec3) {
    // `canTouch` is shared with props outside this class, such as the living room's rides, so the
    // lock holds for them too.
    if (m_NeedTouchBan) shell::CommonUtilities::canTouch = false;
    PlayerReturnPosition::StoreFor(Object());
    LogObjectTouch(Object());
}

Routine InteractionObject::CorDoInteraction() {
    co_await NextFrame();
}

void InteractionObject::EndInteraction() {
    if (m_NeedTouchBan) shell::CommonUtilities::canTouch = true;
    // Needs no check that the camera was ever shown, since switching it off twice changes nothing.
    ShowFxCam(false);
    isPlayingAnim = false;
    ResumeSpeechBubble();
}

void InteractionObject::ShowFxCam(bool shown) const {
    if (CheckUsingFxCam()) m_FxCamObj->SetActive(shown);
}

void InteractionObject::PlaySound(const Asset<Sound>& sound) {
    // Without a sound manager the interaction goes on in silence.
    if (const auto sounds = framework::OrvSoundManager::Instance()) sounds->PlaySound(sound);
}

}  // namespace mibbo::rooms
