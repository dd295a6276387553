/*
 * Plays the ad flow from a game's end to the closing of the interstitial, and checks that the
 * caller's callback runs exactly once per request. Most tests start the ads through StartAds, ask
 * AdsManager for an ad and count callbacks in closes. Without a kit of their own they get an
 * in-app invitation, found in the scene as Interstitial(Clone). The last test hands AdmobManager a
 * FakeKit first, so that loading and opening can be made to fail.
 */
#include <set>

#include "engine/ui/pointers.h"
#include "engine/ui/text.h"
#include "platform/configuration.h"
#include "services/ads/admob_manager.h"
#include "services/ads/ads_manager.h"
#include "support/app_test.h"

namespace mibbo::services {
namespace {

using CommonConstant::GameName;

// Claims it can be shown but opens nothing, so a request stays pending until the test emits
// failedToOpen itself.
struct BrokenAd final : InterstitialAd {
    bool CanShow() const override { return true; }
    void Show() override {}
};

/// Its loads fail until it is given an ad.
struct FakeKit final : AdsKit {
    Future<> Initialize() override {
        ++starts;
        return started.GetFuture();
    }

    Future<std::shared_ptr<InterstitialAd>> LoadInterstitial() override {
        ++loads;
        const Promise<std::shared_ptr<InterstitialAd>> load;
        // The job looks at ad when it runs, not when the load was asked for, and the load settles
        // only after the future has been returned.
        Jobs::Post([this, load] { ad ? load.Succeed(ad) : load.Fail("no fill"); });
        return load.GetFuture();
    }

    Promise<> started;
    std::shared_ptr<InterstitialAd> ad;
    int starts = 0;
    int loads = 0;
};

class AdsTest : public AppTest {
protected:
    static void StartAds() {
        AdsManager::Instance()->InitializeAds();
        RunFor(0.25);
    }

    static bool IsShowing() { return static_cast<bool>(Scenes::Find("Interstitial(Clone)")); }

    int closes = 0;
    std::function<void()> onClosed = [this] { ++closes; };
};

TEST_F(AdsTest, TheEighthCountedGameBringsAnInvitationAtTheNextTriggerPoint) {
    StartAds();
    const auto ads = AdsManager::Instance();
    int changes = 0;
    AdsManager::OnAdsCountChanged().Connect([&] { ++changes; });
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, game] : NamesOfEnum(GameName{}).Entries())
            GameEvents::OnPraisePopupOpened().Emit(static_cast<GameName>(game));
    }
    GameEvents::OnResultUIShowed().Emit(GameName::Dressup);
    ads->HomeBtnAds(onClosed);
    // The two rounds of praise popups and one result screen make 7, one short of an invitation, so
    // the caller goes on at once.
    EXPECT_EQ(ads->GetAdCount(), 7);
    EXPECT_EQ(closes, 1);

    GameEvents::OnResultUIShowed().Emit(GameName::Dressup);
    ads->HomeBtnAds(onClosed);
    EXPECT_EQ(ads->GetAdCount(), 0);
    // Eight steps up and the fall back to 0 make nine changes.
    EXPECT_EQ(changes, 9);
    // Left alone for ten seconds the invitation stays open, and the callback waits for the button.
    RunFor(10);
    EXPECT_EQ(closes, 1);
    Tap("btn_close");
    Step(2);
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(IsShowing());
}

TEST_F(AdsTest, InvitationsTakeTurnsAndCloseFromTheFirstMomentWhateverTheGameHasFrozen) {
    StartAds();
    Time::SetScale(0);
    // Told apart by their headlines: some pictures are taken live.
    std::set<std::string> headlines;
    for (int shown = 1; shown <= 3; ++shown) {
        Pointers::SetEnabled(false);
        AdsManager::Instance()->ShowInterstitialAd(onClosed);
        headlines.insert(Scenes::Find("Interstitial(Clone)/headline")->Get<Text>()->text);
        Tap("btn_close");
        RunFor(0.25);
        EXPECT_EQ(closes, shown);
    }
    EXPECT_EQ(headlines.size(), 3u);
}

TEST_F(AdsTest, NeitherASecondRequestNorASceneLoadLosesTheFirstCallback) {
    StartAds();
    AdsManager::Instance()->ShowInterstitialAd(onClosed);
    AdsManager::Instance()->ShowInterstitialAd({});
    Scenes::Load("InterfaceKit");
    RunFor(0.5);
    Tap("Interstitial(Clone)/picture");
    Tap("safe/btn_close");
    Step(2);
    EXPECT_EQ(closes, 1);
}

TEST_F(AdsTest, SwitchedOffTheCallerGoesOnAtOnce) {
    platform::Configuration::Current().interstitials = false;
    StartAds();
    AdsManager::Instance()->ShowInterstitialAd(onClosed);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(IsShowing());
}

TEST_F(AdsTest, AFailingKitIsRetriedTwiceAndNeverHoldsTheCallerUp) {
    const auto kit = std::make_shared<FakeKit>();
    AdmobManager::Instance()->UseKit(kit);
    StartAds();
    StartAds();
    // The second StartAds must not start the kit again while the first start is still pending.
    EXPECT_EQ(kit->starts, 1);
    kit->started.Succeed();
    RunFor(0.9);
    EXPECT_EQ(kit->loads, 1);
    RunFor(10);
    // One load and two retries; after the third failure the kit is left in peace.
    EXPECT_EQ(kit->loads, 3);

    kit->ad = std::make_shared<BrokenAd>();
    AdsManager::Instance()->ShowInterstitialAd(onClosed);
    // No ad has been loaded yet, so the callback runs at once; three steps later the new ad is
    // ready for the next request.
    EXPECT_EQ(closes, 1);
    Step(3);
    AdsManager::Instance()->ShowInterstitialAd(onClosed);
    EXPECT_EQ(closes, 1);
    kit->ad->failedToOpen.Emit("no screen");
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(AdmobManager::Instance()->InterstitialFullScreenVisible());
}

}  // namespace
}  // namespace mibbo::services
