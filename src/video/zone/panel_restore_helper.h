#pragma once

namespace mibbo::video::PanelRestoreHelper {

/// For a room's start: reopens the panels from which the last film was chosen, in their language, and clears
/// the playback context so that this happens once.
void CheckAndRestorePanel();

}  // namespace mibbo::video::PanelRestoreHelper
