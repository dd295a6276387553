#pragma once

// The one loop that the window and the driver both run. Systems join it by declaring a hook in their .cpp:
//
//     const FrameHook kAnimate{Phase::Animation, [] { ... }};
//
// A hook that throws ends only itself. Drawing is the host's business, and happens between frames.

#include <functional>

namespace mibbo {

enum class Phase {
    Deliver,     // Results of workers and requests arrive; scene changes happen.
    Input,       // Touches and keys change, then the interface reacts to them.
    FixedStep,   // Components' fixed steps. This and the next run once for each physics step.
    Physics,     // Simulation and its events, then the routines that wait for it.
    Update,      // Start hooks, then updates.
    Routines,    // Routines and tasks.
    Animation,   // Tweens, agents, animators.
    LateUpdate,  // Components' late updates.
    Present,     // Layout, particles, cameras, sound: whatever follows the scene's final state.
    EndOfFrame,  // Routines that wait for it, then deferred destruction.
    Shutdown,    // Not part of a frame: drop all state, so that the process can exit or start afresh.
};

class FrameHook {
public:
    /// Within a phase, hooks run by rising `order`. Scene objects' own hooks have order 0, except that
    /// they are destroyed before all else at shutdown.
    FrameHook(Phase phase, std::function<void()> run, int order = 0);
};

namespace Frame {

void Step();
/// Destroys every scene object, stops all work, and resets the clock.
void Shutdown();

}  // namespace Frame

}  // namespace mibbo
