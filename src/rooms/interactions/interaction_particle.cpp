/*
 * Runs a particle effect with its sound, and optionally a camera and a pause in the music.
 * `OnTouch` starts the routine, which waits out the effect and ends in `StopEffect`; a second
 * touch can take that same way out early.
 */
#include "rooms/interactions/interaction_particle.h"

#include "rooms/acting/bubble_hold.h"
#include "rooms/interactions/music_pause.h"

namespace mibbo::rooms {

void InteractionParticle::Describe(Fields<InteractionParticle>& fields) {
    fields.Inherit<InteractionObject>();
    fields("m_NeedPauseBGM", &InteractionParticle::m_NeedPauseBGM);
    fields("m_BGMSource", &InteractionParticle::m_BGMSource);
    fields("n_BgmFadeTime", &InteractionParticle::n_BgmFadeTime);
    fields("m_UseImmediateStop", &InteractionParticle::m_UseImmediateStop);
    fields("m_FxObject", &InteractionParticle::m_FxObject);
}
MIBBO_REGISTER(InteractionParticle);

void InteractionParticle::OnTouch(Vec3 point) {
    if (!CheckTouchable()) return;
    InteractionObject::OnTouch(point);
    HoldSpeechBubble();
    if (m_UseImmediateStop && isPlayingAnim) {
        // The routine must stop first, or it would wake later and call `StopEffect` again, ending
        // a music pause that it no longer holds.
        m_CorDoInteraction.Stop();
        PlaySound(m_TouchSound);
        return StopEffect();
    }
    // Set before the routine starts, so that `EndInteraction` within it has the last word when
    // there is no effect to play.
    isPlayingAnim = true;
    m_CorDoInteraction = StartRoutine(CorDoInteraction());
}

Routine InteractionParticle::CorDoInteraction() {
    if (!m_FxObject) co_return EndInteraction();
    if (PausesMusic()) MusicPause::Of(*m_BGMSource).Begin();
    ShowFxCam(true);
    m_FxObject->Object().SetActive(true);
    m_FxObject->Play();
    PlaySound(m_TouchSound);
    co_await Seconds(m_FxObject->Duration() + m_AdditionalDelayTime);
    StopEffect();
}

void InteractionParticle::StopEffect() {
    m_FxObject->Stop();
    m_FxObject->Object().SetActive(false);
    if (PausesMusic()) MusicPause::Of(*m_BGMSource).End(n_BgmFadeTime);
    EndInteraction();
}

}  // namespace mibbo::rooms
