#pragma once

#include "video/zone/video_list_panel.h"

namespace mibbo {
class Image;
class Text;
}  // namespace mibbo

namespace mibbo::video {

/// The episodes of one series, in the video zone's language. It lies over the video zone's panel.
class EpisodeUIPanel final : public VideoListPanel {
public:
    static constexpr char kContentKey[] = "EpisodeListUIPanel";

    static void Describe(Fields<EpisodeUIPanel>& fields);
    /// Gets the panel from the HUD, if there is one, and shows that series. A title known beforehand shows
    /// while the episodes load, and stays should they not.
    static void Open(int seriesId, std::string languageCode = {}, std::string title = {});

    void Check() const override { ContentOf(*episodeScrollView); }
    void Show(OnDone onComplete = {}) override;
    /// A language, if one is given, becomes the video zone's.
    void Show(int seriesIdParam, const std::string& languageCode = {}, OnDone onComplete = {});
    void OnClose();
    void Retry() override;

private:
    void OnCatalogue(const VideoZoneResponse& response) override;
    void ClearLists() override;
    void ShowTitle(std::string title);

    Ref<SceneObject> episodeScrollView;
    Asset<Template> episodeItemTemplate;
    Ref<Text> titleText;
    Ref<Image> titlePicture;
    int seriesId = 0;
};

}  // namespace mibbo::video
