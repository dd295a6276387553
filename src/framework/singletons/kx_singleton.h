#pragma once

#include "engine/core/run_state.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace mibbo::framework::Kx {

/// Base of the game framework's managers. Main thread only.
template <class T>
class Singleton : public Component {
public:
    /// Adopts an active one from the scene, or else makes one that survives scene loads. Absent for the rest
    /// of the run once any has been destroyed, so that tidying up at exit creates nothing.
    static Ref<T> Instance() {
        if (state->applicationIsQuitting) return nullptr;
        if (!state->instance) state->instance = Scenes::Find<T>();
        if (!state->instance) {
            SceneObject& object = SceneObject::Create("(singleton) " + TypeOf<T>().name);
            object.KeepAcrossScenes();
            state->instance = object.Add<T>();
        }
        return state->instance;
    }

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };

    void OnDestroy() final { state->applicationIsQuitting = true; }

    static inline RunState<State> state;
};

}  // namespace mibbo::framework::Kx
