#pragma once

namespace mibbo {

class Component;

/// Calls the running components' hooks, in the order in which they began to run. For the engine's own use.
class ComponentLoop {
public:
    static void Add(Component& component);
    static void RunStartHooks();
    static void FixedStep();
    static void Update();
    static void LateUpdate();
    static void TellFocus(bool focused);
    static void TellPause(bool paused);
    static void TellQuit();

private:
    template <class... Args>
    static void RunOnAll(void (Component::*hook)(Args...), Args... args);
};

}  // namespace mibbo
