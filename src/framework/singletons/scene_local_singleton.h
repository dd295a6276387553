#pragma once

#include "engine/core/application.h"
#include "engine/core/run_state.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace mibbo::framework {

/// Belongs to its scene and dies with it. A second one destroys its own object as it is created.
template <class T>
class SceneLocalSingleton : public Component {
public:
    /// Finds the instance, on inactive objects too, or else makes it in the current scene.
    static Ref<T> I() {
        if (!state->instance) state->instance = Scenes::Find<T>(Inactive::Include);
        if (!state->instance) state->instance = SceneObject::Create(TypeOf<T>().name).template Add<T>();
        return state->instance;
    }

    static bool Exist() { return static_cast<bool>(state->instance); }
    /// False once a registered instance is gone.
    static bool Usable() { return Exist() || !state->created; }
    static bool isCreated() { return state->created; }

    /// Makes the destruction of the registered instance quit the app.
    void SetImmediatelyQuit(bool apply) { m_immediatelyQuit = apply; }
    virtual void Init() { Log::Info("Init {} Singleton", Object().Name()); }

protected:
    /// Derived classes set themselves up here, after calling this.
    virtual void AwakeComplete() { *state = {static_cast<T*>(this), true}; }
    virtual void AwakeIncomplete() { Object().DestroyNow(); }

    void OnCreate() override { state->instance && !IsRegistered() ? AwakeIncomplete() : AwakeComplete(); }

    void OnDestroy() override {
        if (!m_immediatelyQuit || !IsRegistered()) return;
        Log::Error("[Singleton] {} was destroyed, and the app cannot go on without it", Object().Name());
        Application::Quit();
    }

private:
    struct State {
        Ref<T> instance;
        bool created = false;
    };

    bool IsRegistered() const { return state->instance.Get() == this; }

    static inline RunState<State> state;
    bool m_immediatelyQuit = false;
};

}  // namespace mibbo::framework
