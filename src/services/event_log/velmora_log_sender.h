#pragma once

// Sends records to the event log. Each call posts one batch, which takes along what earlier batches failed to
// deliver (see unsent_logs.h); no failure reaches the caller. Start the routines on VelmoraAPIManager. Once
// started, a batch is seen through even if its routine is stopped.

#include "engine/core/routine.h"
#include "services/event_log/orv_event_log.h"

namespace mibbo::services::VelmoraLogSender {

Routine SendEventLog(std::string eventName, Json::Object data = {});
Routine SendEventLog(OrvEventLog eventLog);
Routine SendEventLog(EventLogList eventLogList);

/// Reads the facts about device and app that head every batch. The first batch of a run does so itself.
void SetUserData();
/// Keeps records for the next batch.
void SaveFailedLog(const EventLogList& eventLogList);

}  // namespace mibbo::services::VelmoraLogSender
