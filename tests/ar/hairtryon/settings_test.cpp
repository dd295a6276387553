/*
 * Checks how the camera size nearest to a wish is chosen, then drives the settings and the how-to
 * slides through taps in the running app. The first test calls the choice directly with made-up
 * sizes. The others start the whole scene through the shared fixture, tap buttons by name, and
 * look at three places where a change must arrive: the live component, the stored settings and the
 * camera. Both begin from a first start, so they rely on nothing having been stored before.
 */
#include <gtest/gtest.h>

#include "ar/hairtryon/settings_manager.h"
#include "ar/hairtryon/tutorial_manager.h"
#include "try_on.h"

namespace mibbo::ar::hairtryon {
namespace {

TEST(CameraSizes, TheNearestByWidthAndHeightWinsAndTheFirstOfEqualOnes) {
    using Sizes = std::vector<CameraConfiguration>;
    // The third row has no exact match: 1280 x 960 is 0 and 240 away, 1440 x 1080 is 160 and 360
    // away. In the fourth both widths miss by 10, so the order offered decides.
    const struct {
        Sizes offered;
        IVec2 wanted;
        IVec2 chosen;
    } cases[] = {
        {{{{640, 480}}, {{1280, 720}}, {{1920, 1080}}}, {1280, 720}, {1280, 720}},
        {{{{640, 480}}, {{1280, 720}}, {{1920, 1080}}}, {1920, 1080}, {1920, 1080}},
        {{{{1440, 1080}}, {{1280, 960}}}, {1280, 720}, {1280, 960}},
        {{{{1270, 720}}, {{1290, 720}}}, {1280, 720}, {1270, 720}},
    };
    for (const auto& [offered, wanted, chosen] : cases) {
        EXPECT_EQ(SettingsManager::Nearest(offered, wanted)->size, chosen);
    }
    // With no sizes offered the result is empty, so a caller must test it before dereferencing.
    EXPECT_FALSE(SettingsManager::Nearest({}, {1280, 720}));
}

class TryOnSettings : public TryOn {
protected:
    static SettingsManager& Settings() { return *Scenes::Find<SettingsManager>(); }
    // The tutorial's canvas is hidden until it is opened, so the search has to include inactive
    // objects.
    static TutorialManager& Tutorial() { return *Scenes::Find<TutorialManager>(Inactive::Include); }
    static bool Shows(std::string_view name) { return static_cast<bool>(Scenes::Find(name)); }
};

TEST_F(TryOnSettings, AFirstStartOffersTwoSizesAndIdeasWithoutWritingAnything) {
    EXPECT_EQ(Settings().resolutionDropDown->Options(),
              (std::vector<std::string>{"1280 x 720", "1920 x 1080"}));
    EXPECT_EQ(Settings().resolutionDropDown->Value(), 0);
    EXPECT_TRUE(SettingsManager::isAISuggestionsEnabled);
    EXPECT_FALSE(StoredSettings::HasKey(SettingsManager::PREF_AI_SUGGESTIONS));
    EXPECT_FALSE(StoredSettings::HasKey(SettingsManager::PREF_RESOLUTION));
    // The camera's sizes arrive some time after the start, and the comparison at the end of this
    // test reads them.
    ASSERT_TRUE(RunUntil([] { return Settings().cameraConfigsInitialized; }, 3));

    std::vector<bool> heard;
    SettingsManager::OnAISuggestionsChanged().Connect(&Settings(), [&](bool on) { heard.push_back(on); });
    Tap("btn_settings");
    Tap("ideas_toggle");
    EXPECT_FALSE(SettingsManager::isAISuggestionsEnabled);
    // The fallback of 1 means that a key never written would fail here; 0 can only come from the
    // store.
    EXPECT_EQ(StoredSettings::GetInt(SettingsManager::PREF_AI_SUGGESTIONS, 1), 0);
    EXPECT_EQ(heard, std::vector<bool>{false});

    Settings().resolutionDropDown->SetValue(1);
    EXPECT_EQ(StoredSettings::GetInt(SettingsManager::PREF_RESOLUTION), 1);
    const CameraConfiguration applied = Scenes::Find<ArCameraManager>()->CurrentConfiguration();
    // Compared with the nearest offered size, not with 1920 x 1080 itself, which the camera need
    // not offer.
    EXPECT_EQ(applied, *SettingsManager::Nearest(Settings().cameraConfigs, {1920, 1080}));
}

TEST_F(TryOnSettings, TheHowToRunsFromTheSettingsToItsLastSlideAndBack) {
    EXPECT_FALSE(Shows("TutorialCanvas"));
    Tap("btn_settings");
    Tap("btn_how_to");
    ASSERT_TRUE(Shows("TutorialCanvas"));
    EXPECT_EQ(Tutorial().stepCounter->text, "1 of 4");
    EXPECT_FALSE(Tutorial().prevButton->interactable);
    Tap("btn_tutorial_back");  // Nothing before the first.
    EXPECT_EQ(Tutorial().currentSlide, 0);

    // The index counts from 0 and the label from 1: three taps lead from index 0 to 3, shown as "4
    // of 4".
    for (int i = 0; i < 3; ++i) Tap("btn_tutorial_next");
    EXPECT_EQ(Tutorial().stepCounter->text, "4 of 4");
    EXPECT_TRUE(Shows("slide_4"));
    EXPECT_FALSE(Shows("slide_3"));
    EXPECT_EQ(Scenes::Find("btn_tutorial_next/label")->Get<Text>()->text, "Continue");
    // On the last slide the same button closes the tutorial and records it as completed.
    Tap("btn_tutorial_next");
    EXPECT_FALSE(Shows("TutorialCanvas"));
    EXPECT_TRUE(Shows("MainCanvas"));
    EXPECT_EQ(StoredSettings::GetInt(TutorialFlow::TutorialCompletedKey), 1);
}

}  // namespace
}  // namespace mibbo::ar::hairtryon
