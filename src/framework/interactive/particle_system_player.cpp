/*
 * Plays particle effects and recycles their instances through one pool per template. Play takes an
 * instance from its pool, or makes one, and starts a routine that watches it each frame. When the
 * effect finishes or is stopped, its event goes out first, and then the instance goes back to its
 * pool without its listeners. The list of active effects is what turns an id into an instance, and
 * SetActive alone changes it, so taking and returning must both pass through there.
 */
#include "framework/interactive/particle_system_player.h"

#include "engine/core/run_state.h"
#include "engine/render/camera.h"

namespace mibbo::framework::InteractiveCore {
namespace {

// Tests false once its object is destroyed, which is how current() knows to make another.
Ref<ParticleSystemPlayer> player;
RunState<int> lastId;

}  // namespace

// The id is given to the instance and not to one use of it, so a reused instance answers to the
// same id as before.
ParticleSystemData::ParticleSystemData(SceneObject& instance, Asset<Template> origin, int id)
    : sceneObject(instance),
      particleSystem(instance.GetInChildren<ParticleSystem>()),
      origin(std::move(origin)),
      id(id) {}

// Searches only the active list, so the id of an effect that lies in its pool gives null.
std::shared_ptr<ParticleSystemData> ParticleSystemData::GetData(int id) {
    const auto& effects = ParticleSystemPlayer::current().activeDataList;
    const auto found = std::ranges::find(effects, id, &ParticleSystemData::id);
    return found != effects.end() ? *found : nullptr;
}

ParticleSystemData& ParticleSystemData::SetActive(bool active) {
    // Holds the effect through the erase below, which may drop the last other handle to it.
    const auto self = shared_from_this();
    auto& effects = ParticleSystemPlayer::current().activeDataList;
    // Erasing before adding keeps an effect in the list at most once, even if it is activated
    // twice in a row.
    std::erase(effects, self);
    // The object may already be gone, for instance with a parent it was moved under. The
    // bookkeeping below still has to run.
    if (sceneObject) {
        sceneObject->SetActive(active);
        // Clears in both directions, so no particles of the last use show up in the next.
        particleSystem->StopAndClear();
    }
    if (active) {
        effects.push_back(self);
    } else {
        onPlay.Stop();
        ClearEvents();
    }
    return *this;
}

ParticleSystemData& ParticleSystemData::Play() {
    particleSystem->Play();
    // Ends an earlier watch, as a second one would emit each update twice and could end the effect
    // twice.
    onPlay.Stop();
    onPlay = ParticleSystemPlayer::current().StartRoutine(Watch(shared_from_this()));
    return *this;
}

// Takes the handle by value, so the effect lives as long as the routine does. A particle system
// that was destroyed counts as not playing, and so also ends in the completed event.
Routine ParticleSystemData::Watch(std::shared_ptr<ParticleSystemData> effect) {
    while (effect->isPlaying()) {
        effect->updateEvent.Emit(*effect);
        co_await NextFrame{};
    }
    effect->End(effect->completedEvent);
}

void ParticleSystemData::End(const Event& event) {
    // The watch, the active list and the listeners may all let go of the effect during this call.
    const auto keptAlive = shared_from_this();
    // Cleared before the event, so a listener that calls Stop again can't return the effect a
    // second time. It is false from the start for an effect taken directly with PopFromPool, which
    // stays out until its user pushes it back.
    const bool returns = std::exchange(returnsToPool, false);
    event.Emit(*this);  // First, because the pool drops the listeners.
    if (returns) ParticleSystemPlayer::current().PushToPool(*this);
}

void ParticleSystemData::Stop() {
    const auto keptAlive = shared_from_this();
    // Ends the watch first, so a stopped effect doesn't report completion as well.
    onPlay.Stop();
    End(stoppedEvent);
}

void ParticleSystemData::Pause() {
    // Without a watch, no update or completion is emitted until Resume starts a new one through
    // Play.
    onPlay.Stop();
    if (particleSystem) particleSystem->Pause();
    pausedEvent.Emit(*this);
}

void ParticleSystemData::Resume() {
    if (!particleSystem || !particleSystem->IsPaused()) return;
    Play();
    resumedEvent.Emit(*this);
}

ParticleSystemData& ParticleSystemData::SetWorldPosition(Vec3 position) {
    sceneObject->SetPosition(position);
    return *this;
}

ParticleSystemData& ParticleSystemData::SetScreenPosition(Vec3 position) {
    return SetWorldPosition(Camera::Main()->ScreenToWorld(position));
}

ParticleSystemData& ParticleSystemData::SetViewportPosition(Vec3 position) {
    return SetWorldPosition(Camera::Main()->ViewportToWorld(position));
}

ParticleSystemData& ParticleSystemData::SetRotation(Quat rotation) {
    sceneObject->SetRotation(rotation);
    return *this;
}

ParticleSystemData& ParticleSystemData::SetTransform(const SceneObject& transform) {
    sceneObject->SetPose(transform.Position(), transform.Rotation());
    sceneObject->SetLocalScale(transform.LocalScale());
    // This can take the effect out from under the player's object, so it may be destroyed with its
    // new parent. PopFromPool discards such instances.
    sceneObject->SetParent(transform.Parent());
    return *this;
}

ParticleSystemData& ParticleSystemData::Listen(Event& event, Listener listener) {
    event.Connect(std::move(listener));
    return *this;
}

void ParticleSystemData::ClearEvents() {
    for (Event* event : {&resumedEvent, &pausedEvent, &updateEvent, &stoppedEvent, &completedEvent})
        event->DisconnectAll();
}

ParticleSystemPlayer& ParticleSystemPlayer::current() {
    if (!player) player = SceneObject::Create("Particle System Player").Add<ParticleSystemPlayer>();
    return *player;
}

ParticleSystemPlayer::Handle ParticleSystemPlayer::Play(const Asset<Template>& effectTemplate) {
    const Handle handle = PopFromPool(effectTemplate);
    handle->returnsToPool = true;
    handle->Play();
    return handle;
}

// Gives out an active effect that isn't playing yet. Instances freed first are reused first, and a
// new one is made under the player's object only when the pool has none left.
ParticleSystemPlayer::Handle ParticleSystemPlayer::PopFromPool(const Asset<Template>& effectTemplate) {
    // Keyed by the shared template, so every asset that refers to the same one draws on the same
    // pool.
    const auto [entry, isNew] = particleSystemPoolDic.try_emplace(effectTemplate.Shared());
    if (isNew) Log::Info("Creat pool");
    std::deque<Handle>& pool = entry->second;
    // One that was moved under another object dies with it.
    std::erase_if(pool, [](const Handle& free) { return !free->sceneObject; });

    Handle handle;
    if (pool.empty()) {
        handle = std::make_shared<ParticleSystemData>(effectTemplate->Instantiate(&Object()), effectTemplate,
                                                      ++*lastId);
    } else {
        handle = pool.front();
        pool.pop_front();
    }
    handle->SetActive(true);
    return handle;
}

// Finds the pool by the template the instance came from. If this player has no such pool, the
// effect is left as it is and an error is logged.
void ParticleSystemPlayer::PushToPool(ParticleSystemData& handle) {
    const auto entry = particleSystemPoolDic.find(handle.origin.Shared());
    if (entry == particleSystemPoolDic.end()) return Log::Error("파티클 키가 존재하지 않습니다.");
    // SetActive removes the effect from the active list, so this handle carries it over into the
    // pool.
    const Handle freed = handle.shared_from_this();
    handle.SetActive(false);
    // Pushing twice must not queue an instance twice, or two later uses would share it.
    if (std::ranges::count(entry->second, freed) == 0) entry->second.push_back(freed);
}

void ParticleSystemPlayer::Stop(int id) {
    if (const Handle handle = ParticleSystemData::GetData(id)) handle->Stop();
}

void ParticleSystemPlayer::Pause(int id) {
    if (const Handle handle = ParticleSystemData::GetData(id)) handle->Pause();
}

void ParticleSystemPlayer::Resume(int id) {
    if (const Handle handle = ParticleSystemData::GetData(id)) handle->Resume();
}

bool ParticleSystemPlayer::IsPlaying(int id) {
    const Handle handle = ParticleSystemData::GetData(id);
    return handle && handle->isPlaying();
}

void ParticleSystemPlayer::StopAll() {
    // Goes through a copy, because each Stop can remove its effect from the active list, and
    // listeners can start or stop others.
    for (const Handle& handle : std::vector(current().activeDataList)) handle->Stop();
}

void ParticleSystemPlayer::PauseAll() {
    for (const Handle& handle : std::vector(current().activeDataList)) handle->Pause();
}

void ParticleSystemPlayer::ResumeAll() {
    for (const Handle& handle : std::vector(current().activeDataList)) handle->Resume();
}

}  // namespace mibbo::framework::InteractiveCore
