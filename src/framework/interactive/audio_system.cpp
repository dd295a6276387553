/*
 * Plays sounds on a pool of AudioSources owned by one AudioSystem. Play borrows a source and wraps
 * it in a handle with an id; the handle's completed and stopped events both lead to ClearData,
 * which returns the source to the pool. A routine polls the source and raises the completed event
 * once it is silent, so whatever silences a sound on purpose must also stop that routine. Sounds
 * that outlast the scene bypass the pool.
 */
#include "framework/interactive/audio_system.h"

#include "engine/core/run_state.h"
#include "framework/resources/load_if_present.h"

namespace mibbo::framework::InteractiveCore {
namespace {

Ref<AudioSystem> instance;
RunState<int> lastId;

Routine DestroyWhenSilent(Ref<AudioSource> source) {
    while (source->IsPlaying()) co_await NextFrame{};
    source->SetEnabled(false);
    source->Object().Destroy();
}

}  // namespace

AudioSourceData& AudioSourceData::Play(Asset<Sound> clip) {
    SetClip(std::move(clip));
    PlayAndWatch();
    return *this;
}

void AudioSourceData::PlayAndWatch() {
    // The source starts before the watcher, which takes the first silence it finds for the end of
    // the sound.
    if (source) source->Play();
    // Two watchers on one sound would each raise completedEvent.
    onPlay.Stop();
    // The routine holds a shared pointer, so the sound lives until it ends even if the caller
    // drops the handle.
    onPlay = AudioSystem::current().StartRoutine(Watch(shared_from_this()));
}

Routine AudioSourceData::Watch(std::shared_ptr<AudioSourceData> sound) {
    while (sound->isPlaying()) co_await NextFrame{};
    sound->completedEvent.Emit(*sound);
}

void AudioSourceData::Stop() {
    // A listener such as ClearData may drop the other references, and the signal being emitted is
    // a member of this object.
    const auto keptAlive = shared_from_this();
    onPlay.Stop();
    stoppedEvent.Emit(*this);
}

void AudioSourceData::Pause() {
    // Stopped before the source is paused, or the watcher could take the pause for the end.
    onPlay.Stop();
    if (source) source->Pause();
    pausedEvent.Emit(*this);
}

void AudioSourceData::Resume() {
    const auto keptAlive = shared_from_this();
    PlayAndWatch();
    resumedEvent.Emit(*this);
}

AudioSourceData& AudioSourceData::SetClip(Asset<Sound> clip) {
    source->SetClip(std::move(clip));
    return *this;
}

AudioSourceData& AudioSourceData::SetVolume(float value) {
    source->volume = Clamp01(value);
    return *this;
}

AudioSourceData& AudioSourceData::SetLoop(bool value) {
    source->loop = value;
    return *this;
}

AudioSourceData& AudioSourceData::Listen(Signal<AudioSourceData&>& event, Listener listener) {
    event.Connect(std::move(listener));
    return *this;
}

AudioSystem& AudioSystem::current() {
    // The system goes with its scene, which empties this Ref. The next call then makes a new
    // system, with an empty pool.
    if (!instance) instance = SceneObject::Create("Audio System").Add<AudioSystem>();
    return *instance;
}

AudioSystem::Handle AudioSystem::PlayInterScene(Asset<Sound> clip) {
    SceneObject& holder = SceneObject::Create("~TempAudio");
    holder.KeepAcrossScenes();
    AudioSource& source = holder.Add<AudioSource>();
    source.SetClip(std::move(clip));
    source.Play();
    // Runs on the new source and not on the AudioSystem, which does not outlast the scene.
    source.StartRoutine(DestroyWhenSilent(source));
    // The handle is not added to activeDataList, so GetData and the calls that take an id do not
    // find this sound.
    return std::make_shared<AudioSourceData>(source, ++*lastId);
}

AudioSystem::Handle AudioSystem::PlayInterScene(std::string_view path) {
    return PlayInterScene(LoadIfPresent<Sound>(path));
}

AudioSystem::Handle AudioSystem::GetData(int id) {
    const std::vector<Handle>& sounds = current().activeDataList;
    const auto found = std::ranges::find(sounds, id, &AudioSourceData::id);
    return found != sounds.end() ? *found : nullptr;
}

AudioSystem::Handle AudioSystem::Play(Asset<Sound> clip) {
    const Handle handle = PopDataFromPool();
    // Each sound has a new AudioSourceData, so listeners of an earlier sound on the same source do
    // not carry over.
    handle->completedEvent.Connect(this, &AudioSystem::ClearData);
    handle->stoppedEvent.Connect(this, &AudioSystem::ClearData);
    handle->Play(std::move(clip));
    return handle;
}

AudioSystem::Handle AudioSystem::Play(std::string_view path) {
    return Play(LoadIfPresent<Sound>(path));
}

void AudioSystem::Stop(int id) {
    if (const Handle handle = GetData(id)) ClearData(*handle);
}

void AudioSystem::StopAll() {
    // Loops over a copy, because ClearData erases from activeDataList.
    for (const Handle& handle : std::vector(activeDataList)) ClearData(*handle);
}

void AudioSystem::Pause(int id) {
    if (const Handle handle = GetData(id)) handle->Pause();
}

void AudioSystem::Resume(int id) {
    if (const Handle handle = GetData(id)) handle->Resume();
}

bool AudioSystem::IsPlaying(int id) {
    const Handle handle = GetData(id);
    return handle && handle->isPlaying();
}

void AudioSystem::PauseAll() const {
    // Also a copy, since a listener of pausedEvent may start or stop sounds and so change the
    // list.
    for (const Handle& handle : std::vector(activeDataList)) handle->Pause();
}

void AudioSystem::ResumeAll() const {
    for (const Handle& handle : std::vector(activeDataList)) handle->Resume();
}

AudioSystem::Handle AudioSystem::PopDataFromPool() {
    FreeSource free;
    if (!audioSourcePool.empty()) {
        free = audioSourcePool.front();
        audioSourcePool.pop_front();
    }
    // Covers an empty pool as well as a pooled source that has been destroyed. A new source takes
    // the next id, while a reused one keeps its own: when sound 1 has ended and its source is next
    // in the pool, the next sound is 1 again.
    if (!free.source) free = {Object().Add<AudioSource>(), ++*lastId};
    free.source->SetEnabled(true);
    const Handle handle =
        activeDataList.emplace_back(std::make_shared<AudioSourceData>(*free.source, free.id));
    // Undoes what the last user of the source had set.
    handle->SetClip(nullptr).SetLoop(false).SetVolume(1);
    return handle;
}

void AudioSystem::ClearData(AudioSourceData& handle) {
    // Keeps the object alive past the erase, which may drop the last other reference.
    const Handle cleared = handle.shared_from_this();
    // A sound that is no longer listed has been cleared before. Pooling its source a second time
    // would let two sounds share it.
    if (std::erase(activeDataList, cleared) == 0) return;
    if (handle.source) handle.source->SetEnabled(false);
    handle.onPlay.Stop();
    audioSourcePool.push_back({handle.source, handle.id});
}

}  // namespace mibbo::framework::InteractiveCore
