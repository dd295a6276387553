#pragma once

// One face filter: what it lays on the face, the frame around the picture, what it plays, and what a blink or
// an open mouth adds.

#include <string>

#include "engine/audio/sound.h"
#include "engine/core/enum_names.h"
#include "engine/scene/table.h"
#include "engine/scene/template.h"

namespace mibbo::ar::camera {

/// Also chooses the music: None and Hair the first tune, ACC the second, Emotion the third, Frame the fourth.
enum class EffectType { None, Hair, ACC, Emotion, Frame };
MIBBO_ENUM(EffectType, None, Hair, ACC, Emotion, Frame);

/// Only Separate makes anything: a burst left where the face was when the filter came.
enum class ParticleType { None, Together, Separate };
MIBBO_ENUM(ParticleType, None, Together, Separate);

class EffectData final : public Table {
public:
    static void Describe(Fields<EffectData>& fields);

    /// The part of the asset's name after its first "_", up to the next "_": what analytics call it.
    static std::string FilterName(std::string_view assetName);

    EffectType effectType = EffectType::None;
    ParticleType particleType = ParticleType::None;
    Asset<Template> faceEffectTemplate;
    bool needFlipOnAndroid = false;
    Asset<Template> particleTemplate;
    int frameIndex = -1;
    float blinkThreshold = 0.5f;
    Asset<Template> blinkEffectTemplate;
    float blinkCooldown = 0.5f;
    float blinkEffectDuration = 0;
    Asset<Sound> blinkAudioClip;
    float mouthOpenThreshold = 0.5f;
    bool restoreFaceTemplateOnMouthClose = true;
    Asset<Template> instanceTemplate;
    Asset<Sound> filterSoundClip;
    bool isLoop = false;
    float loopInterval = 0;
};

}  // namespace mibbo::ar::camera
