#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"

namespace mibbo::framework {

/// One source of a pool. "Active" means free to be lent.
class AudioSourceData {
public:
    explicit AudioSourceData(AudioSource& source) : m_audioSource(source) {}

    bool IsActive() const { return m_isActive; }
    const Ref<AudioSource>& GetAudioSource() const { return m_audioSource; }
    /// Marks it lent.
    void SetDisabled() { m_isActive = false; }
    void ResetAudioSourceData();
    /// Frees it once its clip is gone or has played to the end, unless it is reserved.
    void UpdateAudioSourceData();

    /// Rises each time that it is freed, which tells one borrower from the next.
    int loan = 0;
    bool reserved = false;

private:
    Ref<AudioSource> m_audioSource;
    bool m_isActive = true;
};

/// A sound on a pooled source. When the source has gone back to the pool this tests as absent, so it can
/// neither wait for nor stop someone else's sound. Awaiting it waits while it plays.
class PlayingSound {
public:
    PlayingSound() = default;
    PlayingSound(std::nullptr_t) {}
    explicit PlayingSound(const std::shared_ptr<AudioSourceData>& entry) : entry(entry), loan(entry->loan) {}

    Ref<AudioSource> Source() const;
    explicit operator bool() const { return static_cast<bool>(Source()); }
    /// Throws when absent.
    AudioSource* operator->() const { return &*Source(); }

    // These are harmless when absent.
    bool IsPlaying() const { return *this && Source()->IsPlaying(); }
    void Pause() const;
    /// Also clears the clip, which frees the source.
    void Stop() const;

    Until operator co_await() const {
        return {[sound = *this] { return !sound.IsPlaying(); }};
    }

private:
    std::weak_ptr<AudioSourceData> entry;
    int loan = 0;
};

/// A pool of sources on one object, which grows when all are busy.
class AudioSourceContainer final : public Component {
public:
    /// Lends a source. Give it a clip in this frame, or it goes back.
    PlayingSound GetActiveAudioSource();
    /// Lends a source for good.
    PlayingSound ReserveAudioSource();
    const std::vector<std::shared_ptr<AudioSourceData>>& GetAllAudioSoucre() const {
        return m_lstAudioSourcePool;
    }
    void UpdateAudioPool();

private:
    void OnLateUpdate() override { UpdateAudioPool(); }
    std::shared_ptr<AudioSourceData> Lend();
    std::shared_ptr<AudioSourceData> CreateAudioSourceData();

    std::vector<std::shared_ptr<AudioSourceData>> m_lstAudioSourcePool;
};

}  // namespace mibbo::framework
