/*
 * Drives the front panel of the video zone. Opening it settles the language, updates the flag,
 * buttons and title picture to match, and fetches the catalogue; the reply then rebuilds both
 * rows. Choosing a language goes through the same steps again. The language is kept outside the
 * panel, so the film entries and the code that restores panels can use it without holding the
 * panel.
 */
#include "video/zone/video_zone_ui_panel.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "framework/language/language_manager.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "video/catalogue/video_zone_api.h"
#include "video/playback/video_playback_context.h"
#include "video/zone/list_items.h"

namespace mibbo::video {
namespace {

// Shared through the static accessors. PanelRestoreHelper writes it before the panel is shown, and
// VideoItem reads it when it prepares a playlist.
struct State {
    std::string languageCode = kFallbackLanguage;
};

RunState<State> state;

}  // namespace

void VideoZoneUIPanel::Describe(Fields<VideoZoneUIPanel>& fields) {
    fields.Inherit<VideoListPanel>();
    fields("seriesScrollView", &VideoZoneUIPanel::seriesScrollView).Required();
    fields("objectScrollView", &VideoZoneUIPanel::objectScrollView).Required();
    fields("seriesItemTemplate", &VideoZoneUIPanel::seriesItemTemplate).Required();
    fields("videoItemTemplate", &VideoZoneUIPanel::videoItemTemplate).Required();
    fields("m_titleImage", &VideoZoneUIPanel::m_titleImage).Required();
    fields("languageButton", &VideoZoneUIPanel::languageButton).Required();
    fields("currentLanguageImage", &VideoZoneUIPanel::currentLanguageImage).Required();
    fields("languageOptions", &VideoZoneUIPanel::languageOptions).Required();
    fields("btnKorean", &VideoZoneUIPanel::btnKorean).Required();
    fields("btnEnglish", &VideoZoneUIPanel::btnEnglish).Required();
    fields("btnJapanese", &VideoZoneUIPanel::btnJapanese).Required();
    fields("btnSpanish", &VideoZoneUIPanel::btnSpanish).Required();
    fields("btnPortuguese", &VideoZoneUIPanel::btnPortuguese).Required();
    fields.Call("ChangeLanguage", &VideoZoneUIPanel::ChangeLanguage);
    fields.Call("OnClose", &VideoZoneUIPanel::OnClose);
}

MIBBO_REGISTER(VideoZoneUIPanel);

const std::string& VideoZoneUIPanel::CurrentLanguageCode() {
    return state->languageCode;
}

void VideoZoneUIPanel::SetCurrentLanguageCode(std::string languageCode) {
    state->languageCode = std::move(languageCode);
}

// Throws DataError if either row lacks its "Viewport/Content", the object under which AddEntry
// places the entries.
void VideoZoneUIPanel::Check() const {
    ContentOf(*seriesScrollView);
    ContentOf(*objectScrollView);
}

void VideoZoneUIPanel::OnCreate() {
    VideoListPanel::OnCreate();
    languageButton->onClick.Connect(this, &VideoZoneUIPanel::ToggleDropdown);
    // One handler per supported language, connected once at creation. ButtonOf falls back for a
    // code without a row, so a language missing from its table would add its handler to the
    // fallback's button.
    for (const std::string_view code : SUPPORTED_LANGUAGES)
        ButtonOf(code).onClick.Connect(this, [this, code] { SelectLanguage(std::string(code)); });
}

void VideoZoneUIPanel::Show(OnDone onComplete, bool isRestore) {
    services::FirebaseAnalyticsManager::Instance()->LogEvent(
        services::FunnelConstants::USER_FLOW_Tablet_UI_Video);
    VideoListPanel::Show(std::move(onComplete));
    // A fresh opening drops what an earlier playback left, so that its language cannot decide the
    // fetch below.
    if (!isRestore) VideoPlaybackContext::ClearIfAny();
    // A restore keeps the language already in the state, which RestoreVideoZone may just have set;
    // a fresh opening takes the app's. This has to come before ShowCurrentLanguage and
    // LoadVideoData, which both read it.
    SetCurrentLanguageCode(SupportedOrEnglish(isRestore ? CurrentLanguageCode()
                                                        : framework::VelmoraLanguageManager::CurrentCode()));
    ShowCurrentLanguage();

    // Looked up only after the clearing above. Without a context the empty code makes
    // LoadVideoData use the current language.
    const auto context = VideoPlaybackContext::Instance();
    LoadVideoData(context ? context->ReturnLanguageCode() : "");
    PadRow(*objectScrollView);
}

void VideoZoneUIPanel::LoadVideoData(const std::string& languageCode) {
    // A language given here serves this one request and is not stored, so the flag and later
    // fetches keep to the current one.
    FetchCatalogue(languageCode.empty() ? CurrentLanguageCode() : languageCode);
}

void VideoZoneUIPanel::OnCatalogue(const VideoZoneResponse& response) {
    // Returns before anything is cleared, so a reply without a catalogue leaves the earlier rows
    // in place.
    if (!response.HasCatalogue()) return;
    ClearLists();
    PopulateSeriesScrollView(response.data->series);
    PopulateObjectScrollView(response.data->objectLinkedContents);
}

void VideoZoneUIPanel::ClearLists() {
    // Both rows are emptied before either is filled, because Empty also sets the shared entry
    // count to 0.
    Empty(*seriesScrollView);
    Empty(*objectScrollView);
}

void VideoZoneUIPanel::PopulateSeriesScrollView(const std::vector<VideoSeries>& seriesList) {
    for (const VideoSeries& series : seriesList) {
        AddEntry<SeriesItem>(*seriesScrollView, *seriesItemTemplate, fmt::format("SeriesItem_{}", series.id))
            .Initialize(series);
    }
}

void VideoZoneUIPanel::PopulateObjectScrollView(const std::vector<VideoSeries>& objectList) {
    // The response is only borrowed for this call, while the entries need the list at a later tap.
    // They all share this one copy: 30 films make one vector, not 30.
    const auto list = std::make_shared<const std::vector<VideoSeries>>(objectList);
    for (int index = 0; index < std::ssize(objectList); ++index) {
        // The index is the entry's place in the shared list, where playback starts. The final 0
        // marks a single film, so VideoItem sets up a video zone playlist and not an episode one.
        AddEntry<VideoItem>(*objectScrollView, *videoItemTemplate,
                            fmt::format("VideoItem_{}", objectList[index].id))
            .Initialize(list, index, 0);
    }
}

void VideoZoneUIPanel::ToggleDropdown() {
    languageOptions->SetActive(!languageOptions->IsActiveSelf());
}

void VideoZoneUIPanel::SelectLanguage(const std::string& languageCode) {
    // Stored first, because both calls below read the language from the state.
    SetCurrentLanguageCode(languageCode);
    ShowCurrentLanguage();
    LoadVideoData();
}

void VideoZoneUIPanel::ChangeLanguage(const std::string& languageCode) {
    UpdateTitleImage(languageCode);
    LoadVideoData();
}

Button& VideoZoneUIPanel::ButtonOf(std::string_view languageCode) const {
    using Self = VideoZoneUIPanel;
    // Each row pairs a code with a pointer to the member that holds its button. A new language
    // needs a row here as well as its own field, and the assertion below stops the build if a
    // required one is missing.
    constexpr std::pair<std::string_view, Ref<Button> Self::*> kButtons[] = {{"ko", &Self::btnKorean},
                                                                             {"en", &Self::btnEnglish},
                                                                             {"ja", &Self::btnJapanese},
                                                                             {"es", &Self::btnSpanish},
                                                                             {"pt", &Self::btnPortuguese}};
    constexpr auto language = [](const auto& row) { return row.first; };
    static_assert(Terms::AreRequired(kButtons, language),
                  "the video zone needs a button for each language that has a catalogue");
    // A code without a row, such as "fr", gets the button of kFallbackLanguage. That second search
    // is not checked, so the fallback must keep its row.
    const auto* found = std::ranges::find(kButtons, languageCode, language);
    if (found == std::end(kButtons))
        found = std::ranges::find(kButtons, std::string_view(kFallbackLanguage), language);
    return *(this->*found->second);
}

void VideoZoneUIPanel::ShowCurrentLanguage() {
    const std::string& current = CurrentLanguageCode();
    languageOptions->SetActive(false);
    // Inactive objects are included because the options were just closed, and the button of the
    // current language may itself be hidden from an earlier call.
    if (const auto flag = ButtonOf(current).Object().GetInChildren<Image>(Inactive::Include))
        currentLanguageImage->picture = flag->picture;
    // The list offers only the other languages: with "ja" current, its button is hidden and the
    // rest are shown. Each button is set either way, so the previously hidden one comes back.
    for (const std::string_view code : SUPPORTED_LANGUAGES)
        ButtonOf(code).Object().SetActive(code != current);
    UpdateTitleImage(current);
}

void VideoZoneUIPanel::UpdateTitleImage(const std::string& languageCode) {
    ShowTitlePicture(*m_titleImage, languageCode);
}

void VideoZoneUIPanel::ShowTitlePicture(Image& image, const std::string& languageCode) {
    // For "ko" the key is "VideoZone/title_ko". The existence test comes before the load, so a
    // language without a picture changes nothing.
    const std::string key = "VideoZone/title_" + languageCode;
    if (Assets::Exists<Picture>(key)) image.picture = Assets::Load<Picture>(key);
}

}  // namespace mibbo::video
