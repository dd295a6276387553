/*
 * Tests how content is cached, kept, instantiated and downloaded, and how sizes are written. The
 * cache tests put small templates into the store and load them by number. The download tests start
 * from an empty bundle cache, where a load is refused until DownloadBundle has fetched the bundle.
 * Asked with a list of keys, DownloadBundle goes ahead by itself; asked with a single key, it
 * shows a prompt that the tests answer through Press.
 */
#include "engine/assets/bundles.h"
#include "engine/net/network.h"
#include "engine/ui/text.h"
#include "platform/configuration.h"
#include "shell/collection/data_manager.h"
#include "shell/content/content_resource_manager.h"
#include "shell/content/handle_dlc.h"
#include "shell_fixture.h"

namespace mibbo::shell {
namespace {

Ref<ContentResourceManager> Content() {
    return ContentResourceManager::Instance();
}

class ContentCacheTest : public ShellTest {
protected:
    void Load(int number) {
        const std::string key = std::to_string(number);
        store->Put({"template", key}, R"({"name": "thing", "at": [1, 2, 3]})");
        const auto load = Content()->LoadResource<Template>(key);
        // Waiting here makes the order of the calls the order in which the cache sees the assets
        // used.
        ASSERT_TRUE(RunUntil([&] { return load.Succeeded(); }));
    }
};

TEST_F(ContentCacheTest, TheFiftyFirstAssetPushesOutTheOneUsedLongestAgo) {
    for (int number = 0; number < 50; ++number) Load(number);
    // The cache is full with 0 to 49. Using 0 again leaves 1 as the one unused for longest, so 50
    // pushes out 1 and not 0.
    Load(0);
    Load(50);
    EXPECT_TRUE(Content()->IsCached("0") && Content()->IsCached("2") && Content()->IsCached("50"));
    EXPECT_FALSE(Content()->IsCached("1"));
}

TEST_F(ContentCacheTest, APersistentAssetOutlastsTheCacheUntilReleased) {
    Load(1);
    const auto load = [] { return Content()->LoadResourcePersistent<Template>("1"); };
    load();
    RunFor(0.1);
    Content()->ReleaseAllResources();
    // No time runs between the call and the check, so success at once means that the asset was
    // still held. After ReleasePersistent the same call has to start over and is not yet done.
    EXPECT_TRUE(load().Succeeded());
    Content()->ReleasePersistent("1");
    EXPECT_FALSE(load().IsDone());
    EXPECT_EQ(Content()->LoadResourcePersistent<Template>("").Error(), "Key is null or empty");
}

TEST_F(ContentCacheTest, AnInstanceNeedsItsParentToBeThereStill) {
    Load(1);
    SceneObject& kept = SceneObject::Create("kept");
    SceneObject& lost = SceneObject::Create("lost");
    kept.SetPosition({10, 0, 0});
    const auto child = Content()->InstantiateTemplateWithDefaultTransform("1", kept);
    const auto orphan = Content()->InstantiateTemplateWithDefaultTransform("1", lost);
    // The parent goes while the instance is still on its way, so the request must fail instead of
    // placing the object elsewhere.
    lost.DestroyNow();
    RunFor(0.1);
    // The template's own place counts from the parent: 10 + 1, 0 + 2, 0 + 3.
    EXPECT_EQ(child.Value()->Position(), Vec3(11, 2, 3));
    EXPECT_TRUE(orphan.Failed());
}

/// A first run: nothing has been downloaded.
class DownloadTest : public AppTest {
protected:
    static constexpr char kKey[] = "SurpriseEggData";

    void SetUp() override {
        AppTest::SetUp();
        Bundles::UseCache({.cacheFolder = folder.path / "bundles",
                           .siteUrl = platform::Configuration::Current().contentDelivery});
        for (const char* key : {"OrvSoundManager", "PopupManager"})
            Assets::Load<Template>(key)->Instantiate();
    }

    template <class T>
    static Future<T> Await(Future<T> request) {
        // This is EXPECT because ASSERT needs a function that returns void. A request that never
        // ends is reported here and still handed back.
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }, 600));
        return request;
    }

    static bool PopupComesToSay(const std::string& message, double limitSeconds = 30) {
        return RunUntil(
            [&] {
                // The popup may not be there yet, so the label is looked up anew at each try.
                const auto label = Scenes::Find("MessageText");
                return label && label->Get<Text>()->text == message;
            },
            limitSeconds);
    }

    void Press(const std::string& button) {
        RunFor(0.6);
        Tap(button);
    }
};

TEST_F(DownloadTest, WhatWasRefusedBeforeADownloadLoadsAfterIt) {
    // Fetched before the download, so that the manager meets the refusal too. It has to load its
    // data later without a call from here.
    const auto data = DataManager::Instance();
    const auto load = [] { return Await(Content()->LoadResource<SurpriseEggDataSO>(kKey)); };
    EXPECT_EQ(load().Error(), "Download canceled.");
    EXPECT_THAT(TakeTraced("http"), testing::IsEmpty()) << "a load never downloads";
    EXPECT_FALSE(data->IsLoadedEggData());

    float progress = 0;
    const std::vector<std::string> keys{"preload"};
    ASSERT_TRUE(Await(Content()->DownloadBundle(keys, [&](float part) { progress = part; })).Succeeded());
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(load().Succeeded());
    EXPECT_TRUE(RunUntil([&] { return data->IsLoadedEggData(); }));

    EXPECT_TRUE(Content()->ClearCache(kKey).Succeeded());
    EXPECT_EQ(load().Error(), "Download canceled.");
}

TEST_F(DownloadTest, ASizeThatCannotBeLearnedIsAFailureNotNothingMissing) {
    Network::SwitchOn(false);
    // Offline, the missing size must not be taken for zero bytes, which would pass as a download
    // with nothing to do.
    EXPECT_TRUE(Await(Content()->DownloadBundle(std::vector<std::string>{"preload"})).Failed());
    EXPECT_EQ(Await(Content()->GetDownloadSize("preload")).Error(), "Failed to check download size: preload");
}

TEST_F(DownloadTest, ThePromptOffersARetryAfterAFailure) {
    Network::SwitchOn(false);
    // One future spans all the attempts: the failure leaves it open, and the retry completes it.
    const Future<> download = Content()->DownloadBundle(kKey);
    Press("ConfirmButton");
    ASSERT_TRUE(PopupComesToSay("Download failed. Please try again."));
    Network::SwitchOn(true);
    Press("ConfirmButton");
    ASSERT_TRUE(PopupComesToSay("Download completed."));
    // The message alone does not end the request. It ends a little later, with no further press.
    EXPECT_FALSE(download.IsDone());
    EXPECT_TRUE(Await(download).Succeeded());
    EXPECT_EQ(Await(Content()->GetDownloadSize(kKey)).Value(), 0);
}

TEST_F(DownloadTest, ThePromptTimesOutAndEndsOnCancelOrOnASecondPrompt) {
    // The second prompt takes the place of the first, whose request ends as canceled while the
    // second goes on.
    const Future<> first = Content()->DownloadBundle(kKey);
    const Future<> second = Content()->DownloadBundle("PraiseMotionPanel");
    EXPECT_EQ(Await(first).Error(), "Download canceled.");

    Network::SetSpeedLimit(100);
    Press("ConfirmButton");
    // The first wait spends 170 seconds without the message and the second allows 30 more by
    // default, so the timeout must fall between 170 and 200 seconds.
    EXPECT_FALSE(PopupComesToSay("Download timed out. Please try again.", 170));
    EXPECT_TRUE(PopupComesToSay("Download timed out. Please try again."));
    Press("CancelButton");
    EXPECT_EQ(Await(second).Error(), "Download canceled.");
}

TEST(HandleDLCTest, SizesDropTheirRemainders) {
    // Whole units only: 1'048'575 is one byte short of 1MB and stays at 1023KB, and 1'536'000 is
    // 1.46MB but gives 1MB. GB is the largest unit, so 5 << 40 becomes 5120GB.
    const std::pair<std::int64_t, const char*> kSizes[] = {
        {1023, "1023B"}, {1024, "1KB"}, {1'048'575, "1023KB"}, {1'536'000, "1MB"}, {5LL << 40, "5120GB"}};
    for (const auto& [bytes, text] : kSizes) EXPECT_EQ(HandleDLC::FormatSize(bytes), text);
}

}  // namespace
}  // namespace mibbo::shell
