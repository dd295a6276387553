/*
 * Decides when an interstitial is due by counting praise pop-ups and result screens. The events
 * only raise the count; no ad comes up until CountTriggerAd is called and finds the count high
 * enough. Listeners to OnAdsCountChanged hear of both the rises and the return to 0.
 */
#include "services/ads/ads_manager.h"

#include "engine/core/run_state.h"
#include "services/ads/admob_manager.h"

namespace mibbo::services {
namespace {

using CommonConstant::GameName;

RunState<Signal<GameName>> praisePopupOpened;
RunState<Signal<GameName>> resultUIShowed;
RunState<Signal<>> adsCountChanged;

// For other games only the result screen counts. One of these three that raises both events adds
// 2.
bool PraiseCounts(GameName game) {
    return game == GameName::Tracing || game == GameName::Coloring || game == GameName::Organizing;
}

}  // namespace

Signal<GameName>& GameEvents::OnPraisePopupOpened() {
    return *praisePopupOpened;
}

Signal<GameName>& GameEvents::OnResultUIShowed() {
    return *resultUIShowed;
}

Signal<>& AdsManager::OnAdsCountChanged() {
    return *adsCountChanged;
}

void AdsManager::InitializeAds() {
    AdmobManager::Instance()->InitializeSdk();
}

void AdsManager::CountTriggerAd(std::function<void()> onClosed) {
    // With a condition of 3, counts 0 to 2 let the caller go on at once, while 3 or 5 asks for an
    // ad and starts again from 0.
    if (currentShowCount >= interstitialAdTriggerCondition) {
        // Reset whether or not an ad turns out to be ready, so after a miss the count must build
        // up again.
        currentShowCount = 0;
        OnAdsCountChanged().Emit();
        ShowInterstitialAd(std::move(onClosed));
    } else if (onClosed) {
        onClosed();
    }
}

void AdsManager::ShowInterstitialAd(std::function<void()> onClosed) {
    AdmobManager::Instance()->ShowInterstitialAd(std::move(onClosed));
}

void AdsManager::OnCreate() {
    GameEvents::OnPraisePopupOpened().Connect(this, [this](GameName game) {
        if (PraiseCounts(game)) Count("Praise");
    });
    GameEvents::OnResultUIShowed().Connect(this, [this](GameName) { Count("result"); });
}

void AdsManager::Count(std::string_view source) {
    ++currentShowCount;
    Log::Info("[AdsManager subscribe event] {} UI + 1, current count: {}", source, currentShowCount);
    OnAdsCountChanged().Emit();
}

}  // namespace mibbo::services
