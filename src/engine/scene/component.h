#pragma once

// Base of all behaviour. Including this header gives a behaviour what it usually needs.
//
// OnCreate runs once, as soon as the object is active, even on a disabled component. When several objects
// become active together, all their OnCreate hooks run before any OnEnable. OnStart runs once, before the
// first update while enabled. OnDestroy runs only if OnCreate did. An exception ends only its hook.

#include <string>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace mibbo {

class Component : public Referable {
public:
    SceneObject& Object() const { return *object; }
    const TypeInfo& Type() const { return *type; }
    /// The whole object, as TypeInfo wants it.
    void* Whole() { return dynamic_cast<void*>(this); }

    /// Its own flag.
    bool IsEnabled() const { return enabled; }
    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return running; }
    std::string Whereabouts() const override { return Description(); }
    void SetEnabled(bool on);

    /// Removes this component alone, at the end of the frame or at once.
    void Destroy();
    void DestroyNow();

    /// The routine stops when the object is deactivated or the component destroyed, but not when the
    /// component is only disabled. On an inactive object this logs and does nothing.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `action` after this much scaled time, as a routine of this component.
    RoutineHandle StartAfter(float seconds, std::function<void()> action);
    void StopAllRoutines();

    /// For the baker, which calls it on a scene that is built but never run: throw DataError if the
    /// component could not work there.
    virtual void Check() const {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class ComponentLoop;
    friend class ObjectBuilder;
    friend class SceneObject;

    template <class... Args>
    void RunHook(void (Component::*hook)(Args...), Args... args) {
        Faults::Guard([this] { return Description(); }, [&] { (this->*hook)(args...); });
    }

    std::string Description() const;
    void CreateIfDue();
    void StartOrStopRunning();
    void TellDestroyed();

    SceneObject* object = nullptr;
    const TypeInfo* type = nullptr;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool inLoop = false;
    bool dying = false;
};

/// For a component of which the first one made serves the whole run as `instance`: makes `self` that one and
/// keeps its object across scene loads or, when there is one already, removes `self`'s object. True when
/// `self` is now the instance.
template <class T>
bool ClaimOnlyInstance(T& self, Ref<T>& instance) {
    if (instance) {
        self.Object().Destroy();
        return false;
    }
    instance = &self;
    self.Object().KeepAcrossScenes();
    return true;
}

}  // namespace mibbo
