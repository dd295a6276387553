#pragma once

#include <functional>
#include <memory>

#include "framework/singletons/persistent_singleton.h"
#include "services/ads/ads_kit.h"

namespace mibbo::services {

/// Keeps one interstitial loaded ahead, shows it, and loads the next. Whatever fails, a caller's `onClosed`
/// runs, so that no child is left waiting.
class AdmobManager final : public framework::PersistentSingleton<AdmobManager> {
public:
    /// In place of the app's own invitations. Call it before InitializeSdk.
    void UseKit(std::shared_ptr<AdsKit> other) { kit = std::move(other); }

    /// Harmless when the kit has started or is starting.
    void InitializeSdk();
    void LoadInterstitialAd();
    void ReLoadInterstitialAd();
    void ShowInterstitialAd(std::function<void()> onClosed);
    void DestroyInterstitialAd();
    bool InterstitialFullScreenVisible() const { return fullScreenVisible; }

private:
    void OnCreate() override;
    void OnStart() override { InitializeSdk(); }
    void OnDestroy() override { interstitialAd.reset(); }

    Routine StartKit();
    Routine Load();
    void Hold(std::shared_ptr<InterstitialAd> ad);
    void RunCloseCallback();

    std::shared_ptr<AdsKit> kit;
    bool initializeRequested = false;
    RoutineHandle loading;
    std::shared_ptr<InterstitialAd> interstitialAd;
    bool fullScreenVisible = false;
    int interstitialAdReLoadCount = 0;
    std::function<void()> onInterstitialAdClosed;
};

}  // namespace mibbo::services
