#pragma once

#include "video/zone/video_list_panel.h"

namespace mibbo {
class Image;
}

namespace mibbo::video {

/// The front of the video zone: a row of series, a row of single films, and a choice of their language.
class VideoZoneUIPanel final : public VideoListPanel {
public:
    static constexpr char kContentKey[] = "VideoZoneUIPanel";

    static void Describe(Fields<VideoZoneUIPanel>& fields);
    /// The language of the lists. A choice lasts until the panel is next opened afresh.
    static const std::string& CurrentLanguageCode();
    static void SetCurrentLanguageCode(std::string languageCode);
    /// The zone's name in that language, when there is a picture of it; otherwise the image keeps its own.
    static void ShowTitlePicture(Image& image, const std::string& languageCode);

    void Check() const override;
    void Show(OnDone onComplete = {}) override { Show(std::move(onComplete), false); }
    /// A restore keeps the language and the playback context; otherwise both start afresh.
    void Show(OnDone onComplete, bool isRestore);
    void OnClose() { Hide(); }
    void Retry() override { LoadVideoData(); }

    /// In the current language unless given another.
    void LoadVideoData(const std::string& languageCode = {});
    void SelectLanguage(const std::string& languageCode);
    void ChangeLanguage(const std::string& languageCode);
    void ToggleDropdown();

private:
    void OnCreate() override;
    void OnCatalogue(const VideoZoneResponse& response) override;
    void ClearLists() override;
    void PopulateSeriesScrollView(const std::vector<VideoSeries>& seriesList);
    void PopulateObjectScrollView(const std::vector<VideoSeries>& objectList);

    Button& ButtonOf(std::string_view languageCode) const;
    void ShowCurrentLanguage();
    void UpdateTitleImage(const std::string& languageCode);

    Ref<SceneObject> seriesScrollView;
    Ref<SceneObject> objectScrollView;
    Asset<Template> seriesItemTemplate;
    Asset<Template> videoItemTemplate;
    Ref<Image> m_titleImage;

    Ref<Button> languageButton;
    Ref<Image> currentLanguageImage;
    Ref<SceneObject> languageOptions;
    /// The first image of each is its flag.
    Ref<Button> btnKorean;
    Ref<Button> btnEnglish;
    Ref<Button> btnJapanese;
    Ref<Button> btnSpanish;
    Ref<Button> btnPortuguese;
};

}  // namespace mibbo::video
