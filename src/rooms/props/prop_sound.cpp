/*
 * Starts the sound that a prop names by key, using the prop's own audio source. Play decides
 * whether a start is due and leaves the start itself to Restart, which can also be called alone
 * and so looks the key up again.
 */
#include "rooms/props/prop_sound.h"

namespace mibbo::rooms {

void PropSound::Describe(Fields<PropSound>& fields) {
    fields("audioSource", &PropSound::audioSource);
    fields("soundData", &PropSound::soundData);
    fields("soundKey", &PropSound::soundKey);
    fields("soundType", &PropSound::soundType);
}

void PropSound::Play(const SceneObject& prop) const {
    // An unset field means silence without a report; a key that is set but not found is reported
    // below.
    if (soundKey.empty() || !soundData || !audioSource) return;
    const framework::SoundClip* entry = soundData->GetSoundClipByName(soundKey);
    // An entry of another type is reported just like a missing one; the type in the message tells
    // them apart.
    if (!entry || soundType != framework::SoundType::SFX) {
        Faults::Report(fmt::format("[CommonTouchableSystem] '{}'에서 '{}' 클립을 찾을 수 없습니다. ({})",
                                   prop.Name(), soundKey, EnumName(soundType)));
    } else if (!audioSource->IsPlaying() || audioSource->Clip() != entry->clip) {
        Restart();
    }
}

void PropSound::Restart() const {
    const framework::SoundClip* entry = soundData ? soundData->GetSoundClipByName(soundKey) : nullptr;
    if (!entry || !audioSource) return;
    audioSource->SetClip(entry->clip);
    audioSource->Play();
}

}  // namespace mibbo::rooms
