/*
 * Lends audio sources from a pool and takes them back once their clip is cleared or played
 * through. A borrower holds a handle with the loan number of its time, and the pool's late update
 * frees entries by raising that number, which makes older handles absent.
 */
#include "framework/sound/audio_source_container.h"

namespace mibbo::framework {

MIBBO_REGISTER(AudioSourceContainer);

void AudioSourceData::ResetAudioSourceData() {
    m_audioSource->SetClip(nullptr);
    m_isActive = true;
    ++loan;
}

void AudioSourceData::UpdateAudioSourceData() {
    if (m_isActive || reserved) return;
    const Asset<Sound>& clip = m_audioSource->Clip();
    if (!clip || m_audioSource->Position() >= clip->Length()) ResetAudioSourceData();
}

Ref<AudioSource> PlayingSound::Source() const {
    const auto lent = entry.lock();
    // A handle made at loan 0 finds nothing once the entry has been freed and stands at 1, even if
    // someone else now plays on it.
    return lent && lent->loan == loan ? lent->GetAudioSource() : nullptr;
}

void PlayingSound::Pause() const {
    if (const Ref<AudioSource> source = Source()) source->Pause();
}

void PlayingSound::Stop() const {
    const Ref<AudioSource> source = Source();
    if (!source) return;
    source->Stop();
    // The next pool update sees the missing clip and frees the entry, unless it is reserved.
    source->SetClip(nullptr);
}

PlayingSound AudioSourceContainer::GetActiveAudioSource() {
    return PlayingSound(Lend());
}

PlayingSound AudioSourceContainer::ReserveAudioSource() {
    const auto entry = Lend();
    entry->reserved = true;
    return PlayingSound(entry);
}

void AudioSourceContainer::UpdateAudioPool() {
    for (const auto& entry : m_lstAudioSourcePool) entry->UpdateAudioSourceData();
}

std::shared_ptr<AudioSourceData> AudioSourceContainer::Lend() {
    const auto free = std::ranges::find_if(m_lstAudioSourcePool, &AudioSourceData::IsActive);
    const auto entry = free != m_lstAudioSourcePool.end()
                           ? *free
                           : m_lstAudioSourcePool.emplace_back(CreateAudioSourceData());
    entry->SetDisabled();
    return entry;
}

std::shared_ptr<AudioSourceData> AudioSourceContainer::CreateAudioSourceData() {
    return std::make_shared<AudioSourceData>(Object().Add<AudioSource>());
}

}  // namespace mibbo::framework
