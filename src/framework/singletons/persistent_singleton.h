#pragma once

#include "engine/scene/component.h"

namespace mibbo::framework {

/// Made on first use, on an object of its own that survives scene loads. One that is placed in a scene is not
/// the instance. Main thread only; a derived class's OnCreate must not ask for Instance.
template <class T>
class PersistentSingleton : public Component {
public:
    /// Never absent: a destroyed instance is made anew.
    static Ref<T> Instance() {
        if (!instance) {
            SceneObject& object = SceneObject::Create(TypeOf<T>().name);
            object.KeepAcrossScenes();
            instance = object.Add<T>();
        }
        return instance;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace mibbo::framework
