#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

namespace mibbo::framework::InteractiveCore {

/// One instance of an effect, which it keeps through every reuse. Its listeners last for one use.
class ParticleSystemData final : public std::enable_shared_from_this<ParticleSystemData> {
public:
    using Listener = Signal<ParticleSystemData&>::Listener;

    ParticleSystemData(SceneObject& instance, Asset<Template> origin, int id);

    /// Null unless that effect is out of its pool.
    static std::shared_ptr<ParticleSystemData> GetData(int id);

    ParticleSystemData& SetActive(bool active);
    ParticleSystemData& Play();
    void Stop();
    void Pause();
    /// Nothing unless it is paused.
    void Resume();
    bool isPlaying() const { return particleSystem && particleSystem->IsPlaying(); }

    ParticleSystemData& SetWorldPosition(Vec3 position);
    /// For these two, z is the distance from the main camera.
    ParticleSystemData& SetScreenPosition(Vec3 position);
    ParticleSystemData& SetViewportPosition(Vec3 position);
    ParticleSystemData& SetRotation(Quat rotation);
    /// Takes that object's pose, and becomes its sibling.
    ParticleSystemData& SetTransform(const SceneObject& transform);

    ParticleSystemData& SetOnStop(Listener listener) { return Listen(stoppedEvent, std::move(listener)); }
    ParticleSystemData& SetOnComplete(Listener listener) {
        return Listen(completedEvent, std::move(listener));
    }
    ParticleSystemData& SetOnUpdate(Listener listener) { return Listen(updateEvent, std::move(listener)); }
    ParticleSystemData& SetOnPause(Listener listener) { return Listen(pausedEvent, std::move(listener)); }
    ParticleSystemData& SetOnResume(Listener listener) { return Listen(resumedEvent, std::move(listener)); }
    void ClearEvents();

    const Ref<SceneObject> sceneObject;
    const Ref<ParticleSystem> particleSystem;
    const Asset<Template> origin;
    const int id;

private:
    friend class ParticleSystemPlayer;
    using Event = Signal<ParticleSystemData&>;

    static Routine Watch(std::shared_ptr<ParticleSystemData> effect);
    ParticleSystemData& Listen(Event& event, Listener listener);
    void End(const Event& event);

    Event resumedEvent;
    Event pausedEvent;
    Event updateEvent;
    Event stoppedEvent;
    Event completedEvent;
    RoutineHandle onPlay;
    bool returnsToPool = false;
};

/// Plays effects from templates, and keeps finished ones for reuse. It and its pools belong to the scene. An
/// id that names no effect is ignored.
class ParticleSystemPlayer final : public Component {
public:
    using Handle = std::shared_ptr<ParticleSystemData>;

    /// Made on first use.
    static ParticleSystemPlayer& current();

    Handle Play(const Asset<Template>& effectTemplate);
    static void Stop(int id);
    static void Pause(int id);
    static void Resume(int id);
    static bool IsPlaying(int id);
    static void StopAll();
    static void PauseAll();
    static void ResumeAll();

    Handle PopFromPool(const Asset<Template>& effectTemplate);
    void PushToPool(ParticleSystemData& handle);

private:
    friend class ParticleSystemData;

    std::map<std::shared_ptr<const Template>, std::deque<Handle>> particleSystemPoolDic;
    std::vector<Handle> activeDataList;
};

}  // namespace mibbo::framework::InteractiveCore
