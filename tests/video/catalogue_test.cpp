/*
 * Drives the film catalogue against a scripted host and checks what is requested, what is kept and
 * what may be played. Tests script replies with Serve, start the service, let time run, then read
 * the requests or the loaded data. Playback goes through one shared context that a room's film or
 * a playlist fills. The last tests cover that context's playlists and the older holders of a
 * chosen film.
 */
#include "engine/storage/stored_settings.h"
#include "framework/language/language_manager.h"
#include "rooms/entries/object_linked_video.h"
#include "shell/transition/transition_manager.h"
#include "video/catalogue/global_video_manager.h"
#include "video/playback/chosen_video_data.h"
#include "video/playback/video_playback_context.h"
#include "video/video_host_test.h"

namespace mibbo::video {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Catalogue : public VideoHostTest {
protected:
    static GlobalVideoManager& StartService() {
        return SceneObject::Create("service").Add<GlobalVideoManager>();
    }
};

TEST_F(Catalogue, FetchesTheChildsLanguageThenKoreanThenTheRestSlowlyAndWithoutTheToken) {
    for (const char* language : {"ko", "en", "ja", "pt", "es"}) Serve(CataloguePath(language), Success("{}"));
    framework::VelmoraLanguageManager::SetContentsLanguage(framework::SystemLanguage::Japanese);
    // A token has to be stored, or its absence from the background request would prove nothing.
    StoredSettings::SetString("userToken", "secret");
    StartService();

    RunFor(1.9);
    // Taking the targets also clears them, so each later check sees only what was requested since.
    EXPECT_THAT(TakeTargets(), ElementsAre(kLinkedPath, CataloguePath("ja"), CataloguePath("ko")));
    RunFor(0.4);
    const auto background = TakeRequests();
    ASSERT_EQ(background.size(), 1u);
    EXPECT_EQ(background[0].target, CataloguePath("en"));
    EXPECT_FALSE(background[0].has_header("Authorization"));
    RunFor(5);
    EXPECT_THAT(TakeTargets(), ElementsAre(CataloguePath("pt"), CataloguePath("es")));
}

TEST_F(Catalogue, ARefusedOrFailedLanguageBecomesKoreanButAGarbledOneStaysOpen) {
    // An unknown field and a null title are tolerated, while an id of the wrong type, as in pt
    // below, spoils the whole reply.
    Serve(CataloguePath("ko"), Success(R"({"series": [{"id": 7, "title": null, "unknown": 1}]})"));
    Serve(CataloguePath("ja"), R"({"success": false})");
    Serve(CataloguePath("pt"), Success(R"({"series": [{"id": "seven"}]})"));
    Serve(CataloguePath("es"), "");
    const GlobalVideoManager& service = StartService();
    RunFor(6);

    // English, which has no reply, and the refused Japanese count as loaded because Korean stands
    // in for them. The garbled pt and the empty es stay off the list, yet a lookup for pt still
    // gives the Korean data.
    EXPECT_THAT(service.GetLoadedLanguages(), ElementsAre("en", "ja", "ko"));
    EXPECT_EQ(service.GetVideoZoneData("ko")->series.at(0).id, 7);
    for (const char* language : {"en", "ja", "pt", ""})
        EXPECT_EQ(service.GetVideoZoneData(language), service.GetVideoZoneData("ko"));
}

TEST_F(Catalogue, ALinkedFilmIsSoughtInTheLanguageThenKoreanThenEnglish) {
    // Entry 2 names no language and counts as Korean. Entry 4 has no key, so it cannot be found
    // and pt has no linked data.
    Serve(kLinkedPath, Success(R"([
        {"id": 1, "objectKey": "tv", "language": "ja"}, {"id": 2, "objectKey": "tv"},
        {"id": 3, "objectKey": "tv", "language": "en"}, {"id": 4, "language": "pt"},
        {"id": 5, "objectKey": "12", "language": "en", "content": {"filePath": "a/b", "fileExtension": ".m3u8"}}])"));
    auto& room = SceneObject::Create("room").Add<Component>();
    // No service is created beforehand; the routine has to bring one about before it ends.
    const RoutineHandle wait = room.StartRoutine(GlobalVideoManager::EnsureInitialized(room));
    for (const char* language : {"ko", "en"}) Serve(CataloguePath(language), Success("{}"));
    ASSERT_TRUE(RunUntil([&] { return !wait.IsRunning(); }));

    const GlobalVideoManager& service = *GlobalVideoManager::Instance();
    EXPECT_EQ(service.GetObjectLinkedVideo("tv", "ja")->id, 1);
    // There is no pt entry for tv, so the Korean one, 2, comes before the English 3.
    EXPECT_EQ(service.GetObjectLinkedVideo("tv", "pt")->id, 2);
    EXPECT_EQ(service.GetObjectLinkedVideo("tv")->id, 3);
    EXPECT_FALSE(service.GetObjectLinkedVideo("", "pt"));
    EXPECT_FALSE(service.HasObjectLinkedData("pt"));
    // A number finds the entry whose key is its text, "12". With no signed address given, one is
    // built from the stream root, the path and the extension.
    EXPECT_EQ(service.GetObjectLinkedVideo(12, "ja")->signedUrl,
              platform::Configuration::Current().streams + "a/b.m3u8");
}

TEST_F(Catalogue, AThingInARoomStartsOnlyAFilmWithASoundAddress) {
    // The first four each lack something: an address, a web address, a policy without an encoded
    // line break, which would decode into a header line of its own, and a file record.
    Serve(kLinkedPath, Success(R"([
        {"objectKey": "bare", "content": {}},
        {"objectKey": "local", "content": {}, "signedUrl": "file:///etc/passwd"},
        {"objectKey": "forged", "content": {}, "signedUrl": "https://a.test/b?Policy=x%0D%0AHost:%20c"},
        {"objectKey": "fileless", "signedUrl": "https://a.test/b"},
        {"objectKey": "good", "title": "Ducks", "content": {}, "signedUrl": "https://a.test/b?Policy=p+q"}])"));
    StartLongLivedObjects();
    auto& context = VideoPlaybackContext::GetOrCreate();
    // Filled beforehand so that a refused film that still touched the context would show.
    context.SetupSpaceSingleVideo({.title = "Earlier"}, "Elsewhere");

    for (const char* key : {"unknown", "bare", "local", "forged", "fileless"})
        EXPECT_FALSE(rooms::TryPlayObjectLinkedVideo(key, "test")) << key;
    EXPECT_FALSE(shell::TransitionManager::Instance()->IsLoading());
    EXPECT_EQ(context.VideoTitle(), "Earlier");

    EXPECT_TRUE(rooms::TryPlayObjectLinkedVideo("good", "test"));
    // Optional waives the file record, so what refuses this film is the departure already under
    // way; the title below stays Ducks.
    EXPECT_FALSE(rooms::TryPlayObjectLinkedVideo("fileless", "test", rooms::FileRecord::Optional))
        << "already leaving";
    EXPECT_EQ(context.VideoTitle(), "Ducks");
    // The address is cut at its query, and the policy moves to the cookie with its plus sign
    // intact, not turned into a space.
    EXPECT_EQ(context.VideoUrl(), "https://a.test/b");
    EXPECT_EQ(context.CookiePolicy(), "p+q");
    EXPECT_THAT(context.ReturnPanelName(), IsEmpty());
}

TEST_F(Catalogue, APlaylistClampsItsStartAndWrapsAround) {
    auto& context = VideoPlaybackContext::GetOrCreate();
    // A start of 9 in a list of three becomes index 2, the last film. Going on from there wraps to
    // a, and going back wraps to c.
    context.SetupEpisodePlaylist({{.title = "a"}, {.title = "b"}, {.title = "c"}}, 9, 12, "Room", "ja");
    EXPECT_EQ(context.VideoTitle(), "c");
    EXPECT_TRUE(context.GoToNext());
    EXPECT_EQ(context.VideoTitle(), "a");
    EXPECT_TRUE(context.GoToPrevious());
    EXPECT_EQ(context.CurrentIndex(), 2);

    context.SetupVideoZonePlaylist({{.title = "only"}}, -3, "Room");
    EXPECT_EQ(context.CurrentIndex(), 0);
    EXPECT_EQ(context.ReturnSeriesId(), 0);
    // A single film has no next one to wrap to, so the call reports false.
    EXPECT_FALSE(context.GoToNext());

    context.SetupVideoZonePlaylist({}, 0, "Room");
    // An empty playlist leaves no current index, but the film chosen before stays in place.
    EXPECT_EQ(context.CurrentIndex(), -1);
    EXPECT_EQ(context.VideoTitle(), "only");
}

TEST_F(Catalogue, TheOlderHoldersKeepOneManagerAcrossScenesAndTakeAnAbsentTextAsEmpty) {
    const Ref<SceneObject> first = SceneObject::Create("first");
    first->Add<VideoDataManager>();
    const Ref<SceneObject> second = SceneObject::Create("second");
    second->Add<VideoDataManager>();
    Step();
    // The whole second object goes, not just its manager, and only after a step; the reference
    // then reads as false.
    EXPECT_FALSE(second);
    ASSERT_EQ(&VideoDataManager::Instance()->Object(), first.Get());

    VideoDataManager::Instance()->SetVideoData("Ducks", std::nullopt, "c", std::nullopt, "2030", "t.png");
    // A reference to the manager's own data, so it has to be read before ClearData empties it.
    const ChosenVideo& held = VideoDataManager::Instance()->Data();
    EXPECT_EQ(
        std::tie(held.VideoTitle, held.VideoSignedUrl, held.VideoSignedCookieString, held.VideoThumbnail),
        std::tuple("Ducks", "", "", "t.png"));
    VideoDataManager::Instance()->ClearData();
    EXPECT_THAT(VideoDataManager::Instance()->Data().VideoTitle, IsEmpty());

    // The same six values in the same order, but held without a scene object; the fifth is the
    // expiry.
    GlobalVideoData::SetVideoData("a", "b", "c", "d", "e", "f");
    EXPECT_EQ(GlobalVideoData::Data().VideoExpiresAt, "e");
    GlobalVideoData::Clear();
    EXPECT_THAT(GlobalVideoData::Data().VideoSignedUrl, IsEmpty());
}

}  // namespace
}  // namespace mibbo::video
