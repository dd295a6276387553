#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "framework/sound/loc_sound_data.h"

namespace mibbo {
class Animator;
class ParticleSystem;
}  // namespace mibbo

namespace mibbo::characters {

enum class EmotionVFXType { None, Particle, Animator };
MIBBO_ENUM(EmotionVFXType, None, Particle, Animator);

/// An emotion's effect, played by the particle system or the animator of its own object, and its sound.
class EmotionVFX final : public Component {
public:
    static void Describe(Fields<EmotionVFX>& fields);

    void PlayVFX() const;
    void StopVFX() const;
    float GetDuration() const;
    /// The spoken line in the content language, or else the wordless sound.
    Asset<Sound> GetAudioClip() const;

private:
    void OnCreate() override;

    EmotionVFXType vfxType = EmotionVFXType::None;
    Asset<Sound> audioClip;
    framework::SpokenLine spokenLine;
    Ref<ParticleSystem> particle;
    Ref<Animator> animator;
};

}  // namespace mibbo::characters
