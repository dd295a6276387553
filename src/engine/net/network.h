#pragma once

// Whether the network can be used, and how fast. It counts as reachable when the configured service is; no
// other host is ever asked. Main thread only, unless noted.

#include <cstdint>
#include <string>

namespace mibbo::Network {

/// The last thing known. It never waits.
bool IsReachable();

/// From now on, tries to connect to this address every few seconds. With none watched, as when the service
/// runs in this process, the network is reachable while it is switched on.
void WatchService(std::string url);

/// The driver's switch. Turned off, it also cuts the transfers under way.
void SwitchOn(bool on);
/// Any thread may ask.
bool IsSwitchedOn();

/// Makes the replies of Http arrive at this many bytes a second of unscaled game time, all together. 0 is
/// full speed.
void SetSpeedLimit(uint64_t bytesPerSecond);
uint64_t SpeedLimit();

}  // namespace mibbo::Network
