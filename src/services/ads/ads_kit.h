#pragma once

// A source of interstitials. Results and events arrive on the main thread in a later frame, never inside the
// call that caused them.

#include <memory>
#include <string>

#include "engine/core/future.h"
#include "engine/core/signal.h"

namespace mibbo::services {

/// Can be shown once. Destroying it takes it off the screen.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    Signal<> opened;
    Signal<> impressionRecorded;
    Signal<> clicked;
    Signal<> closed;
    Signal<const std::string&> failedToOpen;
};

class AdsKit {
public:
    virtual ~AdsKit() = default;

    virtual Future<> Initialize() = 0;
    /// Gives null when there is nothing to show and no use in trying again.
    virtual Future<std::shared_ptr<InterstitialAd>> LoadInterstitial() = 0;
};

}  // namespace mibbo::services
