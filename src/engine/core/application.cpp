/*
 * Keeps the process-wide focus, pause and quit flags and announces changes to them. The setters
 * store the flag first, then tell ComponentLoop, then emit the signal, so a listener that asks
 * back already sees the new state.
 */
#include "engine/core/application.h"

#include "engine/core/frame.h"
#include "engine/scene/component_loop.h"

namespace mibbo::Application {
namespace {

struct State {
    bool developerMode = false;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
} state;

const FrameHook kReset{Phase::Shutdown, [] { state = {}; }};

}  // namespace

const std::filesystem::path& RootFolder() {
    // Two steps up from the resolved executable: /opt/app/bin/game gives /opt/app.
    static const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    return folder;
}

bool IsDeveloperMode() {
    return state.developerMode;
}

void SetDeveloperMode(bool on) {
    state.developerMode = on;
}

bool HasFocus() {
    return state.focused;
}

bool IsPaused() {
    return state.paused;
}

Signal<bool>& FocusChanged() {
    static Signal<bool> signal;
    return signal;
}

Signal<bool>& PauseChanged() {
    static Signal<bool> signal;
    return signal;
}

Signal<>& Quitting() {
    static Signal<> signal;
    return signal;
}

void Quit() {
    state.quitRequested = true;
}

bool IsQuitRequested() {
    return state.quitRequested;
}

void SetFocus(bool focused) {
    // exchange returns the old value, so setting the same state twice announces nothing.
    if (std::exchange(state.focused, focused) == focused) return;
    ComponentLoop::TellFocus(focused);
    FocusChanged().Emit(focused);
}

void SetPaused(bool paused) {
    if (std::exchange(state.paused, paused) == paused) return;
    // Resuming mirrors this order: focus comes back last, whatever it was before the pause.
    if (paused) SetFocus(false);
    ComponentLoop::TellPause(paused);
    PauseChanged().Emit(paused);
    if (!paused) SetFocus(true);
}

void Close() {
    SetPaused(true);
    ComponentLoop::TellQuit();
    Quitting().Emit();
}

}  // namespace mibbo::Application
