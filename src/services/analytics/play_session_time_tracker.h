#pragma once

#include <string_view>

#include "services/core/lasting_service.h"

namespace mibbo::services {

/// Measures foreground time since the living room was last entered. An app on its way to the background
/// cannot count on sending anything, so the time is stored then, and reported at the next title scene.
class PlaySessionTimeTracker final : public LastingService<PlaySessionTimeTracker> {
public:
    /// Counts from 0 again.
    void BeginMainPlaySession();
    void TrySendPendingPlaySession();

    void PersistPendingSnapshot() const;
    static void ClearPendingSnapshot();
    static std::string_view GetActiveTimeSegmentLabel(int seconds);

private:
    void OnPause(bool paused) override;

    bool mainSessionActive = false;
    double accumulatedActiveSeconds = 0;
    double foregroundAnchorRealtime = 0;
};

}  // namespace mibbo::services
