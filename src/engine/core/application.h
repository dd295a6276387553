#pragma once

#include <filesystem>

#include "engine/core/signal.h"

/// The process as the app sees it. Components hear of focus, pause and quit through their own hooks first;
/// the signals here follow, so that what a component stores on pause is saved by the same pause.
namespace mibbo::Application {

/// The folder that holds bin/, share/ and site/.
const std::filesystem::path& RootFolder();

bool IsDeveloperMode();
void SetDeveloperMode(bool on);

bool HasFocus();
bool IsPaused();
Signal<bool>& FocusChanged();
Signal<bool>& PauseChanged();
Signal<>& Quitting();

/// Asks the host to close after this frame.
void Quit();
bool IsQuitRequested();

/// For the host. Pausing loses the focus first; closing pauses first.
void SetFocus(bool focused);
void SetPaused(bool paused);
void Close();

}  // namespace mibbo::Application
