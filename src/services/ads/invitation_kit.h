#pragma once

#include <cstddef>

#include "services/ads/ads_kit.h"

namespace mibbo::services {

/// The app's own interstitials: pictures that invite to another activity in the house, taken in turn from the
/// table "Invitations". They are the same for every child, and nothing about the child is sent anywhere.
/// With `interstitials = off` there is never one to load.
class InvitationKit final : public AdsKit {
public:
    Future<> Initialize() override;
    Future<std::shared_ptr<InterstitialAd>> LoadInterstitial() override;

private:
    std::size_t loadCount = 0;
};

}  // namespace mibbo::services
