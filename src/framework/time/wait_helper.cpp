/*
 * Caches one wait per hundredth of a second: 0.5 and 0.501 share entry 50, and zero or less uses
 * entry 1.
 */
#include "framework/time/wait_helper.h"

#include <cmath>

namespace mibbo::framework {

const Seconds& WaitHelper::GetWait(float seconds) {
    const long hundredths = seconds > 0 ? std::lrint(seconds * 100) : 1;
    return _timeInterval.try_emplace(hundredths, static_cast<double>(hundredths) / 100).first->second;
}

MIBBO_REGISTER(WaitHelper);

}  // namespace mibbo::framework
