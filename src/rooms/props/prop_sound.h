#pragma once

#include "engine/audio/audio_source.h"
#include "framework/sound/sound_data.h"

namespace mibbo::rooms {

/// A prop's own sound, by name from a table. Without a source, a table or a key the prop is silent.
struct PropSound {
    static void Describe(Fields<PropSound>& fields);

    /// Leaves it alone if it is playing already. Only effects are played; any other name is missing content.
    void Play(const SceneObject& prop) const;
    /// From its beginning, whatever its type. A name that the table lacks is passed over.
    void Restart() const;

    Ref<AudioSource> audioSource;
    Asset<framework::SoundData> soundData;
    std::string soundKey;
    framework::SoundType soundType = framework::SoundType::SFX;
};

}  // namespace mibbo::rooms
