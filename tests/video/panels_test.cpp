/*
 * Taps through the video zone and its episode lists, and compares the texts, pictures and playback
 * context that result with what the test's own host has served. SetUp puts one catalogue per
 * language in place and starts the long-lived objects; OpenZone then brings up the panel that a
 * test works on. After a tap, RunFor gives requests and layout the time that the next check
 * depends on.
 */
#include "engine/core/screen.h"
#include "engine/net/network.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/layout/layout_groups.h"
#include "shell/common/common_utilities.h"
#include "shell/hud/ui_root_canvas.h"
#include "shell/transition/transition_manager.h"
#include "video/playback/video_playback_context.h"
#include "video/video_host_test.h"
#include "video/zone/episode_ui_panel.h"
#include "video/zone/list_items.h"
#include "video/zone/video_zone_ui_panel.h"

namespace mibbo::video {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Panels : public VideoHostTest {
protected:
    // The base comes first because Serve swaps ORIGIN for an address that exists only once the
    // host is bound. The replies must be in place before the long-lived objects start, since the
    // catalogue service makes its requests then and a target not yet served gets a 404.
    void SetUp() override {
        VideoHostTest::SetUp();
        Serve("/picture", Png());
        Serve(CataloguePath("ja"), Success(R"({"series": [{"id": 5, "title": "Japanese"}]})"));
        Serve(CataloguePath("pt"), Success(R"({"series": [{"id": 6, "title": "Portuguese"}]})"));
        Serve(CataloguePath("en"), Success(R"({
            "series": [
              {"id": 1, "thumbnail": "ORIGIN/picture", "episodes": [
                {"title": "Titled", "episodeName": "unused"}, {"episodeName": "Named"}, {"episodeNumber": 7}]},
              {"id": 2, "title": "Older", "thumbnail": "ORIGIN/broken", "episodes": [], "isNew": true,
               "signedUrl": "https://a.test/all", "contents": [{"title": "First"}, {"episodeNumber": 2}]}],
            "objectLinkedContents": [
              {"id": 21, "title": "No address"},
              {"id": 22, "signedUrl": "https://a.test/b?Policy=p+q=&Key-Pair-Id=k&Signature=s%7E"},
              {"id": 23, "title": "Forged", "signedUrl": "https://a.test/c?Policy=%0A"}]})"));
        StartLongLivedObjects();
    }

    static VideoZoneUIPanel& OpenZone() {
        shell::UIRootCanvas::Instance()->GetPanelAsync("VideoZoneUIPanel");
        RunFor(1);
        return *Scenes::Find<VideoZoneUIPanel>();
    }

    // Inactive texts count too, so an exact list also rules out a hidden leftover, and the list
    // can be read after the panel is hidden. The scroll view itself must exist.
    static std::vector<std::string> Titles(const std::string& scrollView) {
        std::vector<std::string> titles;
        for (const auto& text :
             Scenes::Find(scrollView, Inactive::Include)->GetAllInChildren<Text>(Inactive::Include))
            titles.push_back(text->text);
        return titles;
    }

    static Image& ImageOf(const std::string& path) { return *Scenes::Find(path)->Get<Image>(); }
};

TEST_F(Panels, EpisodesFallBackOnWhatTheirSeriesHas) {
    OpenZone();
    EXPECT_THAT(Titles("SeriesScrollView"), ElementsAre("시리즈", "Older"));
    EXPECT_FALSE(Scenes::Find("SeriesItem_1/top/frame/new"));
    EXPECT_TRUE(Scenes::Find("SeriesItem_2/top/frame/new"));
    // Nothing is served at /broken, so series 2 gets a 404 and with it the grey tint and the sign
    // for a missing picture.
    EXPECT_EQ(ImageOf("SeriesItem_2/top/frame/window/thumbnail").color, (Color{0.9f, 0.9f, 0.9f, 1}));
    EXPECT_TRUE(Scenes::Find("SeriesItem_2/top/frame/window/missing"));
    EXPECT_FALSE(Scenes::Find("SeriesItem_1/top/frame/window/missing"));
    EXPECT_FALSE(Scenes::Find("window/spinner"));

    Tap("SeriesItem_1");
    RunFor(1);
    EXPECT_THAT(Titles("EpisodeScrollView"), ElementsAre("Titled", "Named", "Episode 7"));
    // No episode has a thumbnail of its own; this one takes the picture of series 1.
    EXPECT_TRUE(ImageOf("EpisodeItem_3/frame/window/thumbnail").GetTexture());

    Tap("btn_back");
    EXPECT_FALSE(shell::CommonUtilities::canTouch) << "the video zone still lies over the room";
    // The "episodes" of series 2 are empty, and its "contents" fill the list instead.
    Tap("SeriesItem_2");
    RunFor(1);
    EXPECT_THAT(Titles("EpisodeScrollView"), ElementsAre("First", "Episode 2"));

    Tap("btn_back");
    // No catalogue has a series 99; the panel still opens, empty, and can be left.
    EpisodeUIPanel::Open(99);
    RunFor(1);
    EXPECT_THAT(Titles("EpisodeScrollView"), IsEmpty());
    Tap("btn_back");
    Tap("btn_home");
    EXPECT_TRUE(shell::CommonUtilities::canTouch);
}

TEST_F(Panels, ATapMakesAPlaylistOfTheWholeRowWithoutUnsafeAddresses) {
    OpenZone();
    Tap("VideoItem_21");
    EXPECT_FALSE(shell::TransitionManager::Instance()->IsLoading());

    Tap("VideoItem_22");
    const VideoPlaybackContext& context = *VideoPlaybackContext::Instance();
    // Video 21 keeps its place although it cannot be played, so 22 has index 1. Having no title,
    // it is named by its place counted from one: "Video 2".
    EXPECT_EQ(context.CurrentIndex(), 1);
    EXPECT_EQ(context.VideoTitle(), "Video 2");
    EXPECT_EQ(context.VideoUrl(), "https://a.test/b");
    EXPECT_EQ(context.CookiePolicy(), "p q=");
    EXPECT_EQ(context.CookieSignature(), "s~");
    EXPECT_EQ(context.ReturnLanguageCode(), "en");
    // The policy of 23 decodes to a line break, so its address is dropped while the entry stays,
    // which keeps the indices in step with the row.
    EXPECT_THAT(context.Playlist().at(2).address.url, IsEmpty());
}

TEST_F(Panels, TheLatestLanguageWinsAndLastsUntilThePanelIsOpenedAfresh) {
    StoredSettings::SetString("userToken", "secret");
    // Slows the replies, so that the Japanese catalogue is asked for while the English one may
    // still be arriving. The later choice has to win whichever ends last.
    Network::SetSpeedLimit(100);
    VideoZoneUIPanel& zone = OpenZone();
    EXPECT_EQ(ImageOf("btn_language").picture->Name(), "flag_en");
    EXPECT_EQ(TakeRequests("videozone").at(0).get_header_value("Authorization"), "Bearer secret");

    Tap("btn_language");
    EXPECT_FALSE(Scenes::Find("btn_en"));
    Tap("btn_ja");
    RunFor(15);
    EXPECT_THAT(Titles("SeriesScrollView"), ElementsAre("Japanese"));
    EXPECT_EQ(ImageOf("btn_language").picture->Name(), "flag_ja");
    EXPECT_EQ(ImageOf("title_picture").picture->Name(), "title_ja");

    zone.SelectLanguage("pt");
    // Hiding right after the choice leaves the Portuguese reply no open panel to fill, and the
    // list must still be empty five seconds later.
    zone.Hide();
    RunFor(5);
    EXPECT_THAT(Titles("SeriesScrollView"), IsEmpty());

    OpenZone();
    EXPECT_EQ(ImageOf("btn_language").picture->Name(), "flag_en");
}

TEST_F(Panels, AGarbledOrEndlessCatalogueLeavesAnEmptyListAndAWayOut) {
    // 5 << 20 makes 5,242,880 blanks. JSON allows them at the end, so it is the size alone that
    // gets this reply refused.
    const std::string endless = Success(R"({"series": [{"id": 1}]})") + std::string(5 << 20, ' ');
    for (const std::string& reply : {std::string("<html>"), Success("[]"), endless}) {
        Serve(CataloguePath("en"), reply);
        OpenZone();
        EXPECT_THAT(Titles("SeriesScrollView"), IsEmpty());
        EXPECT_FALSE(Scenes::Find("loading"));
        EXPECT_TRUE(Scenes::Find("nothing/sign"));
        Tap("btn_home");
        EXPECT_FALSE(Scenes::Find<VideoZoneUIPanel>());
    }
}

TEST_F(Panels, WithoutANetworkThePanelsSaySoUntilATapFindsTheFilms) {
    Network::SwitchOn(false);
    OpenZone();
    EXPECT_THAT(Titles("SeriesScrollView"), IsEmpty());
    // The path starts at the panel because the episode list has a sign of the same name.
    EXPECT_TRUE(Scenes::Find("VideoZoneUIPanel(Clone)/nothing/sign"));
    Tap("btn_retry");
    RunFor(1);
    EXPECT_TRUE(Scenes::Find("VideoZoneUIPanel(Clone)/nothing/sign")) << "still no network";

    Network::SwitchOn(true);
    Tap("btn_retry");
    RunFor(1);
    EXPECT_THAT(Titles("SeriesScrollView"), ElementsAre("시리즈", "Older"));
    EXPECT_FALSE(Scenes::Find("nothing"));

    // The lists that were had stay; the episodes, never had, leave the sign under their series' name.
    Network::SwitchOn(false);
    Tap("SeriesItem_2");
    RunFor(1);
    EXPECT_TRUE(Scenes::Find("EpisodeListUIPanel(Clone)/nothing/sign"));
    EXPECT_EQ(Scenes::Find("series_title")->Get<Text>()->text, "Older");
    Tap("btn_back");
    EXPECT_FALSE(Scenes::Find("nothing"));
    EXPECT_THAT(Titles("SeriesScrollView"), ElementsAre("시리즈", "Older"));
}

TEST_F(Panels, ANarrowerScreenGetsMoreRoomAtTheEndOfTheRow) {
    for (const auto& [size, right] :
         {std::pair{IVec2{1920, 1080}, 190}, {{2048, 1536}, 349}, {{2160, 1000}, 50}}) {
        Screen::SetWindowSize(size);
        VideoZoneUIPanel& zone = OpenZone();
        EXPECT_EQ(Scenes::Find("ObjectScrollView/Viewport/Content")->Get<LayoutGroup>()->padding.right,
                  right);
        zone.Hide();
    }
}

}  // namespace
}  // namespace mibbo::video
