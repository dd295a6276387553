#pragma once

#include "engine/scene/component.h"

namespace mibbo::services {

/// A component of which one lasts for the run. The first to be created is it; a later one destroys its own
/// object. Main thread only.
template <class T>
class LastingService : public Component {
public:
    /// Never absent: made on first use, on an object named after the class.
    static Ref<T> Instance() {
        if (!instance) SceneObject::Create(TypeOf<T>().name).template Add<T>();
        return instance;
    }

protected:
    /// In place of OnCreate, for the one that stays.
    virtual void OnBecomeInstance() {}

private:
    void OnCreate() final {
        if (instance) return Object().DestroyNow();
        instance = static_cast<T*>(this);
        Object().KeepAcrossScenes();
        OnBecomeInstance();
    }

    static inline Ref<T> instance;
};

}  // namespace mibbo::services
