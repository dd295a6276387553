#pragma once

#include <functional>

#include "framework/singletons/persistent_singleton.h"
#include "services/core/game_name.h"

namespace mibbo::services {

/// Raised by the praise panel and by dress-up, which lie above the services, and counted here.
namespace GameEvents {

Signal<CommonConstant::GameName>& OnPraisePopupOpened();
Signal<CommonConstant::GameName>& OnResultUIShowed();

}  // namespace GameEvents

/// Counts finished games, and shows an interstitial at the first trigger point after enough of them.
///
/// `onClosed` may be empty. It runs at once when nothing is shown, else in a later frame: by then its scene
/// may be gone, so let it hold Refs.
class AdsManager final : public framework::PersistentSingleton<AdsManager> {
public:
    static constexpr int interstitialAdTriggerCondition = 8;

    static Signal<>& OnAdsCountChanged();

    void InitializeAds();
    void CountTriggerAd(std::function<void()> onClosed);
    void HomeBtnAds(std::function<void()> onClosed) { CountTriggerAd(std::move(onClosed)); }
    /// Whatever the count.
    void ShowInterstitialAd(std::function<void()> onClosed);
    /// Starts at 0 in every run.
    int GetAdCount() const { return currentShowCount; }

private:
    void OnCreate() override;
    void Count(std::string_view source);

    int currentShowCount = 0;
};

}  // namespace mibbo::services
