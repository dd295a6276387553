/*
 * Follows the start of the app: the intro film and the ways past it, the title's logo, the check
 * for face AR, and the size text of a download. The Intro tests load real scenes and watch for
 * Title_Scene, within a time limit that tells a quick way on from a slow one. Locale, screen,
 * memory and the tracking probe are set before the code that reads them runs. The last two tests
 * are plain function calls and need no engine.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/bundle_store.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "platform/device/device.h"
#include "platform/device/locale.h"
#include "platform/device/permissions.h"
#include "shell/download/cdn_download_helper.h"
#include "shell/title/app_initializer.h"
#include "shell/title/intro_script.h"
#include "support/app_test.h"

namespace mibbo::shell {
namespace {

class Intro : public AppTest {
protected:
    // Loads the intro scene and changes one field of its script as soon as the scene reports
    // itself loaded. The field is looked up by name in the type's table, so it must be one that
    // IntroScript has, and the value must suit its type.
    static IntroScript& PlaceIntro(const char* field, const Json& value) {
        platform::Permissions::Set(platform::Permission::Notifications, true);
        Scenes::Load("Intro_Scene");
        Ref<IntroScript> intro;
        const ConnectionId watch = Scenes::Loaded().Connect([&](const std::string&) {
            intro = Scenes::Find<IntroScript>();
            FieldReader reader;
            const FieldInfo& changed = *intro->Type().FindField(field);
            changed.type->read(changed.locate(intro->Whole()), value, reader);
        });
        EXPECT_TRUE(RunUntil([&] { return bool(intro); }));
        // The handler holds references to this function's locals, so it must be gone before they
        // are.
        Scenes::Loaded().Disconnect(watch);
        return *intro;
    }

    static bool ReachesTitleWithin(double seconds) {
        return RunUntil([] { return Scenes::CurrentName() == "Title_Scene"; }, seconds);
    }
};

/// The baked content, noting every picture that is loaded.
class WatchedStore final : public BundleStore {
public:
    WatchedStore() : BundleStore(Application::RootFolder(), "") {}

    void OnLoad(const AssetName& asset) override {
        // The mutex is taken here and in Logos, so a load reported from another thread cannot
        // change the set while it is being copied.
        const std::scoped_lock lock(noting);
        if (asset.kind == "picture") pictures.insert(asset.key);
    }

    /// Those named "title_" and a language code.
    std::vector<std::string> Logos() {
        const std::scoped_lock lock(noting);
        std::vector<std::string> logos;
        std::ranges::copy_if(pictures, std::back_inserter(logos), [](const std::string& key) {
            // Nine characters are "/title_" and two letters, so a key ending in "/title_ko" counts
            // and one ending in "/title_logo" does not.
            const auto name = key.rfind("/title_");
            return name != std::string::npos && key.size() - name == 9;
        });
        return logos;
    }

private:
    std::mutex noting;
    // A set keeps one entry for a picture loaded twice and sorts the keys, which is why the test
    // can expect en before ko.
    std::set<std::string> pictures;
};

// English is the logo that the scene names, which the others replace.
TEST_F(Intro, TheTitleLoadsTheLogoOfItsLanguageAndNoOther) {
    const auto store = std::make_shared<WatchedStore>();
    // The store and the locale must be in place before the scene loads, or its first pictures
    // would go unnoticed or come in another language.
    SwapAssetStore(store);
    platform::Locale::Set("ko_KR");
    Scenes::Load("Title_Scene");
    ASSERT_TRUE(ReachesTitleWithin(10));
    EXPECT_THAT(store->Logos(),
                testing::ElementsAre(testing::EndsWith("/title_en"), testing::EndsWith("/title_ko")));
    EXPECT_THAT(Scenes::Find("logo")->Get<Image>()->picture->key, testing::EndsWith("/title_ko"));
    SwapAssetStore(nullptr);
}

TEST_F(Intro, ChoosesAnExistingClipByScreenAndLanguage) {
    // The clip is not the nearest in shape: 700 by 1000 is 0.7, closer to 3:4 (0.75) than to 9:16
    // (0.56), yet it gets 9_16. Likewise 1.7 falls short of 16:9 (1.78) and gets 4_3. A screen too
    // narrow for the wider clip takes the narrower one. Languages without clips of their own, here
    // ja and pt, use English.
    const struct {
        IVec2 screen;
        const char* locale;
        const char* clip;
    } cases[] = {
        {{1080, 2400}, "ko_KR", "Portrait/res-ko/9_16"},  {{2048, 1536}, "ja_JP", "Landscape/res-en/4_3"},
        {{1920, 1080}, "zh_CN", "Landscape/res-zh/16_9"}, {{750, 1000}, "zh_TW", "Portrait/res-zh/3_4"},
        {{700, 1000}, "pt_BR", "Portrait/res-en/9_16"},   {{1700, 1000}, "ko_KR", "Landscape/res-ko/4_3"},
    };
    for (const auto& [screen, locale, clip] : cases) {
        Screen::SetWindowSize(screen);
        platform::Locale::Set(locale);
        const std::string path = IntroScript().GetVideoPath();
        EXPECT_EQ(path, std::string("Intro/Videos/") + clip);
        EXPECT_TRUE(Assets::Exists<VideoClip>(path)) << path;
    }
}

TEST_F(Intro, GoesOnToTheTitleWhenThereIsNoFilmToShow) {
    const std::pair<const char*, Json> cases[] = {
        {"skipIntro", true}, {"Video_root", "Nowhere/"}, {"prepareLimitSeconds", 0}};
    for (const auto& [field, value] : cases) {
        // The case before ended on the title, so each one starts from a fresh launch.
        Launch();
        PlaceIntro(field, value);
        EXPECT_TRUE(ReachesTitleWithin(1)) << field;
    }
}

TEST_F(Intro, GoesOnToTheTitleWhenTheFilmIsBroken) {
    // With a limit of 60 s for preparing, reaching the title within 1 s can only come from the
    // failure itself.
    const Ref<VideoPlayer> player = PlaceIntro("prepareLimitSeconds", 60).Object().Get<VideoPlayer>();
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoading(); }));
    player->SetUrl("http://127.0.0.1:1/broken.mp4");
    EXPECT_TRUE(ReachesTitleWithin(1));
}

TEST_F(Intro, EscapeQuits) {
    PlaceIntro("skipIntro", false);
    Input::Submit(Input::KeyEvent{"escape", true});
    EXPECT_TRUE(RunUntil([] { return Application::IsQuitRequested(); }, 0.1));
}

using ArCheck = AppTest;

TEST_F(ArCheck, NeedsEnoughMemoryAndFaceTracking) {
    // The bypass lowers the memory needed: 7168 passes with it, while 7500 fails without it. It
    // does not make up for missing tracking, as the last row shows, and 5700 is too little even
    // so.
    const struct {
        int memoryMb;
        bool tracking;
        bool bypass;
        bool supported;
        const char* status;
    } cases[] = {
        {5700, true, true, false, "Does NOT support AR"},
        {7168, true, true, true, "AR check bypassed by memory threshold"},
        {7500, true, false, false, "Does NOT support AR"},
        {11500, true, true, true, "Supports AR on this device"},
        {11500, false, true, false, "Does NOT support AR"},
    };
    for (const auto& device : cases) {
        platform::Device::SetMemoryMb(device.memoryMb);
        *FaceTracking::probe = [tracking = device.tracking] { return tracking; };
        auto& check = SceneObject::Create("check").Add<AppInitializer>();
        check.statusText = &check.Object().Add<Text>();
        check.allowMemoryBasedBypass = device.bypass;
        check.Init();
        // Init only begins the check; the answer comes in a later frame and must not be read
        // before isInitialized is set.
        EXPECT_FALSE(check.isInitialized);
        Step(2);
        EXPECT_TRUE(check.isInitialized);
        EXPECT_EQ(AppInitializer::IsFaceArSupported(), device.supported) << device.memoryMb;
        EXPECT_EQ(check.statusText->text, device.status) << device.memoryMb;
    }
}

TEST(IosDeviceCheckerTest, GoesByTheModelsMajorNumber) {
    // The iPad rule is no simple minimum: 8 and 13 pass, but 9 below does not.
    for (const char* model : {"iPhone11,2", "iPad8,1", "iPad13,4"})
        EXPECT_TRUE(IosDeviceChecker::IsSupportedModel(model)) << model;
    // Letters after the number, a missing number and another family of device are all refused.
    for (const char* model : {"iPhone10,6", "iPad9,3", "iPhone12x,1", "iPod11,1", "iPad"})
        EXPECT_FALSE(IosDeviceChecker::IsSupportedModel(model)) << model;
}

TEST(DownloadSize, IsWrittenInTheLargestUnitThatFits) {
    // Units step by 1024, and plain bytes have no decimal. 3 << 29 is one and a half times 1 <<
    // 30, hence 1.5GB.
    const std::pair<std::int64_t, const char*> cases[] = {
        {1023, "1023B"}, {1024, "1.0KB"}, {1536, "1.5KB"}, {50 << 20, "50.0MB"}, {3LL << 29, "1.5GB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(CDNDownloadHelper::FormatSizeWithDecimals(bytes), text);
}

}  // namespace
}  // namespace mibbo::shell
