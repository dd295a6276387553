/*
 * Runs a cycle that keeps an interstitial in hand: starting the kit loads the first, and closing
 * one loads the next. At most one load runs at a time, and a failed load or opening is tried again
 * after a pause, up to a limit. A caller's callback waits for the ad's closed or failedToOpen
 * event, or runs at once when no ad can be shown.
 */
#include "services/ads/admob_manager.h"

#include "services/ads/invitation_kit.h"

namespace mibbo::services {
namespace {

constexpr int kMostRetries = 2;
constexpr float kRetrySeconds = 1;

}  // namespace

void AdmobManager::OnCreate() {
    kit = std::make_shared<InvitationKit>();
}

void AdmobManager::InitializeSdk() {
    // The exchange sets the flag and tests its old value in one step, so a second call does
    // nothing. StartKit clears the flag on failure, which lets a later call try again.
    if (!std::exchange(initializeRequested, true)) StartRoutine(StartKit());
}

Routine AdmobManager::StartKit() {
    Log::Info("[AdmobManager] Initializing.");
    const Future<> start = kit->Initialize();
    co_await start.Done();
    if (start.Failed()) {
        Log::Error("[AdmobManager] Initialization failed: {}", start.Error());
        initializeRequested = false;
        co_return;
    }
    Log::Info("[AdmobManager] Initialization complete.");
    LoadInterstitialAd();
}

void AdmobManager::LoadInterstitialAd() {
    // Replacing the one on screen would lose its close event. Closing it loads the next.
    if (fullScreenVisible || loading.IsRunning()) return;
    // An ad that is loaded but not on screen is dropped too, so calling this with one ready gives
    // it up for a new one.
    DestroyInterstitialAd();
    loading = StartRoutine(Load());
}

Routine AdmobManager::Load() {
    Log::Info("[AdmobManager] Loading interstitial ad.");
    const Future<std::shared_ptr<InterstitialAd>> load = kit->LoadInterstitial();
    co_await load.Done();
    if (load.Failed()) {
        Log::Error("[AdmobManager] Interstitial ad failed to load: {}", load.Error());
        ReLoadInterstitialAd();
    } else if (!load.Value()) {
        // An empty answer is not a failure: it uses up no retry, and nothing is loaded until the
        // next request.
        Log::Error("[AdmobManager] There is no interstitial ad to load.");
    } else {
        Log::Info("[AdmobManager] Interstitial ad loaded.");
        Hold(load.Value());
    }
}

void AdmobManager::ReLoadInterstitialAd() {
    // With a limit of 2, the first and second failures each schedule a load and the third does
    // not. The count returns to 0 only when an ad opens, not when one loads.
    if (++interstitialAdReLoadCount <= kMostRetries)
        StartAfter(kRetrySeconds, [this] { LoadInterstitialAd(); });
}

void AdmobManager::ShowInterstitialAd(std::function<void()> onClosed) {
    if (!interstitialAd || !interstitialAd->CanShow()) {
        Log::Error("[AdmobManager] Interstitial ad is not ready yet.");
        // This load answers in a later frame, too late for this caller, who therefore goes on
        // without an ad.
        LoadInterstitialAd();
        if (onClosed) onClosed();
        return;
    }
    Log::Info("[AdmobManager] Showing interstitial ad.");
    // Set before the opened event arrives, so that a load requested in between cannot replace the
    // ad being shown.
    fullScreenVisible = true;
    onInterstitialAdClosed = std::move(onClosed);
    interstitialAd->Show();
}

void AdmobManager::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    Log::Info("[AdmobManager] Destroying interstitial ad.");
    fullScreenVisible = false;
    interstitialAd.reset();
}

void AdmobManager::Hold(std::shared_ptr<InterstitialAd> ad) {
    interstitialAd = std::move(ad);
    interstitialAd->impressionRecorded.Connect([] { Log::Info("[AdmobManager] Interstitial ad was seen."); });
    interstitialAd->clicked.Connect([] { Log::Info("[AdmobManager] Interstitial ad was clicked."); });
    interstitialAd->opened.Connect(this, [this] {
        Log::Info("[AdmobManager] Interstitial ad opened.");
        interstitialAdReLoadCount = 0;
        fullScreenVisible = true;
    });
    interstitialAd->closed.Connect(this, [this] {
        Log::Info("[AdmobManager] Interstitial ad closed.");
        // Must come before the load, which returns early while the flag is set.
        fullScreenVisible = false;
        LoadInterstitialAd();
        RunCloseCallback();
    });
    interstitialAd->failedToOpen.Connect(this, [this](const std::string& error) {
        Log::Error("[AdmobManager] Interstitial ad failed to open: {}", error);
        fullScreenVisible = false;
        RunCloseCallback();
        ReLoadInterstitialAd();
    });
}

void AdmobManager::RunCloseCallback() {
    // Emptied before it runs, so it runs once, and a callback that shows another ad can store a
    // new one without losing it.
    if (const auto onClosed = std::exchange(onInterstitialAdClosed, {})) onClosed();
}

}  // namespace mibbo::services
