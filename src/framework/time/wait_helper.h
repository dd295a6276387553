#pragma once

#include <map>

#include "framework/singletons/kx_singleton.h"

namespace mibbo::framework {

/// Timed waits in hundredths of a second, one object for each length.
class WaitHelper final : public Kx::Singleton<WaitHelper> {
public:
    /// 0 or less waits a hundredth.
    const Seconds& GetWait(float seconds);

private:
    std::map<long, Seconds> _timeInterval;
};

}  // namespace mibbo::framework
