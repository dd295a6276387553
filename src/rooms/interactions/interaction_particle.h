#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "rooms/interactions/interaction_object.h"

namespace mibbo::rooms {

/// A prop that shows an effect with a sound, for one run of the effect.
class InteractionParticle final : public InteractionObject {
public:
    static void Describe(Fields<InteractionParticle>& fields);

    void OnTouch(Vec3 point) override;

    /// Pauses `m_BGMSource` meanwhile, and fades it in afterwards.
    bool m_NeedPauseBGM = false;
    Ref<AudioSource> m_BGMSource;
    float n_BgmFadeTime = 2;
    /// A touch during the effect stops it, rather than start it again.
    bool m_UseImmediateStop = false;
    Ref<ParticleSystem> m_FxObject;

private:
    Routine CorDoInteraction() override;
    void StopEffect();
    bool PausesMusic() const { return m_NeedPauseBGM && m_BGMSource; }
};

}  // namespace mibbo::rooms
