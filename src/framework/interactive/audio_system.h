#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"

namespace mibbo::framework::InteractiveCore {

/// One sound of the AudioSystem. Once it has ended, its source and its id may serve another.
class AudioSourceData final : public std::enable_shared_from_this<AudioSourceData> {
public:
    using Listener = Signal<AudioSourceData&>::Listener;

    AudioSourceData(AudioSource& source, int id) : source(source), id(id) {}

    AudioSourceData& Play(Asset<Sound> clip);
    /// Only tells its listeners, among which the player that lent the source silences it.
    void Stop();
    void Pause();
    /// One that was not paused starts again.
    void Resume();
    bool isPlaying() const { return source && source->IsPlaying(); }

    AudioSourceData& SetClip(Asset<Sound> clip);
    AudioSourceData& SetVolume(float value);
    AudioSourceData& SetLoop(bool value);
    AudioSourceData& SetOnStop(Listener listener) { return Listen(stoppedEvent, std::move(listener)); }
    AudioSourceData& SetOnComplete(Listener listener) { return Listen(completedEvent, std::move(listener)); }
    AudioSourceData& SetOnPause(Listener listener) { return Listen(pausedEvent, std::move(listener)); }
    AudioSourceData& SetOnResume(Listener listener) { return Listen(resumedEvent, std::move(listener)); }

    const Ref<AudioSource> source;
    const int id;

private:
    friend class AudioSystem;

    static Routine Watch(std::shared_ptr<AudioSourceData> sound);
    void PlayAndWatch();
    AudioSourceData& Listen(Signal<AudioSourceData&>& event, Listener listener);

    Signal<AudioSourceData&> resumedEvent;
    Signal<AudioSourceData&> pausedEvent;
    Signal<AudioSourceData&> stoppedEvent;
    Signal<AudioSourceData&> completedEvent;
    RoutineHandle onPlay;
};

/// The interactive package's sound player. It and its pool of sources belong to the scene. An id that names
/// no sound is ignored.
class AudioSystem final : public Component {
public:
    using Handle = std::shared_ptr<AudioSourceData>;

    /// Made on first use.
    static AudioSystem& current();
    /// On an object of its own, which outlasts the scene and goes when the sound is silent.
    static Handle PlayInterScene(Asset<Sound> clip);
    static Handle PlayInterScene(std::string_view path);
    /// Null when there is none.
    static Handle GetData(int id);

    Handle Play(Asset<Sound> clip);
    Handle Play(std::string_view path);
    /// These two tell no listeners.
    void Stop(int id);
    void StopAll();
    static void Pause(int id);
    static void Resume(int id);
    static bool IsPlaying(int id);
    void PauseAll() const;
    void ResumeAll() const;

    Handle PopDataFromPool();
    /// Silences it and takes its source back, unless that has been done.
    void ClearData(AudioSourceData& handle);

private:
    struct FreeSource {
        Ref<AudioSource> source;
        int id = 0;
    };

    std::deque<FreeSource> audioSourcePool;
    std::vector<Handle> activeDataList;
};

}  // namespace mibbo::framework::InteractiveCore
