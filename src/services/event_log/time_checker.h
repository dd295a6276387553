#pragma once

#include "services/core/lasting_service.h"

namespace mibbo::services {

/// Stores this run's foreground time whenever the focus is lost, and sends the last run's as it is created.
class TimeChecker final : public LastingService<TimeChecker> {
public:
    void SendPreviousLog();

private:
    void OnBecomeInstance() override { SendPreviousLog(); }
    void OnFocus(bool focused) override;

    double pausedSeconds = 0;
    double lastPausedTime = 0;
};

}  // namespace mibbo::services
