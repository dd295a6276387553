/*
 * Vibrates the device every tenth of a second until the time is up; zero seconds gives no pulse.
 */
#include "rewards/egg/egg_rumble.h"

#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "platform/device/device.h"

namespace mibbo::rewards {

Routine EggRumble(float seconds) {
    for (const double end = Time::Now() + seconds; Time::Now() < end;) {
        platform::Device::Vibrate();
        co_await Seconds(0.1);
    }
}

}  // namespace mibbo::rewards
