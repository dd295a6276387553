/*
 * Lists the episodes of one series. Open gets the panel from the HUD and hands it a title, a
 * series and a language; Show stores the last two and then asks for the catalogue through Retry.
 * OnCatalogue picks the series out of the response by `seriesId`, so that field has to be set
 * before any request. It turns the episodes into entries of the same type as a series, which the
 * list's items take.
 */
#include "video/zone/episode_ui_panel.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "shell/hud/ui_root_canvas.h"
#include "shell/transition/transition_manager.h"
#include "video/playback/video_playback_context.h"
#include "video/zone/list_items.h"
#include "video/zone/video_zone_ui_panel.h"

namespace mibbo::video {
namespace {

std::string NumberedTitle(int episodeNumber) {
    return fmt::format("Episode {}", episodeNumber);
}

/// What an episode lacks, it takes from its series.
std::vector<VideoSeries> EntriesOf(const VideoSeries& series) {
    std::vector<VideoSeries> entries;
    for (const VideoEpisode& episode : series.episodes) {
        // The title falls back in steps: the episode's title, then its episodeName, then a
        // numbered one such as "Episode 4".
        entries.push_back({.id = episode.id,
                           .title = episode.title.value_or(
                               episode.episodeName.value_or(NumberedTitle(episode.episodeNumber))),
                           .thumbnail = episode.thumbnail.value_or(series.thumbnail),
                           .signedUrl = episode.signedUrl});
    }
    // `contents` counts only when there are no episodes. It is optional, so it is tested before
    // the loop reads it.
    if (!entries.empty() || !series.contents) return entries;
    for (const VideoContent& content : *series.contents) {
        // Every entry made here carries the series' signedUrl, so only the id, title and thumbnail
        // can tell them apart.
        entries.push_back({.id = content.id,
                           .title = content.title.value_or(NumberedTitle(content.episodeNumber)),
                           .thumbnail = content.thumbnail.value_or(series.thumbnail),
                           .signedUrl = series.signedUrl});
    }
    return entries;
}

}  // namespace

void EpisodeUIPanel::Describe(Fields<EpisodeUIPanel>& fields) {
    fields.Inherit<VideoListPanel>();
    fields("episodeScrollView", &EpisodeUIPanel::episodeScrollView).Required();
    fields("episodeItemTemplate", &EpisodeUIPanel::episodeItemTemplate).Required();
    fields("titleText", &EpisodeUIPanel::titleText).Required();
    fields("titlePicture", &EpisodeUIPanel::titlePicture).Required();
    fields("seriesId", &EpisodeUIPanel::seriesId);
    fields.Call("OnClose", &EpisodeUIPanel::OnClose);
}

MIBBO_REGISTER(EpisodeUIPanel);

void EpisodeUIPanel::Open(int seriesId, std::string languageCode, std::string title) {
    const auto hud = shell::UIRootCanvas::Instance();
    if (!hud) return;
    // The values are captured by copy, because the panel may arrive after Open has returned and
    // its arguments are gone.
    const auto show = [seriesId, languageCode, title](Ref<EpisodeUIPanel> panel) {
        if (!panel) return;
        // The caller's title gives the marquee something to show before the catalogue arrives;
        // OnCatalogue replaces it with the series' own.
        panel->ShowTitle(title);
        panel->Show(seriesId, languageCode);
    };
    hud->GetPanelAsync<EpisodeUIPanel>(kContentKey, show, false);
}

void EpisodeUIPanel::Show(int seriesIdParam, const std::string& languageCode, OnDone onComplete) {
    seriesId = seriesIdParam;
    // An empty code keeps the language in use. This has to come before the other Show, whose Retry
    // reads the current language for its request.
    if (!languageCode.empty()) VideoZoneUIPanel::SetCurrentLanguageCode(languageCode);
    Show(std::move(onComplete));
}

void EpisodeUIPanel::Show(OnDone onComplete) {
    VideoListPanel::Show(std::move(onComplete));
    PadRow(*episodeScrollView);
    // Ids start at 1 here: with 0 or less the panel has been shown, but nothing is requested.
    if (seriesId <= 0) return Log::Error("[EpisodeUIPanel] No series ID found!");
    Retry();
}

void EpisodeUIPanel::Retry() {
    if (seriesId > 0) FetchCatalogue(VideoZoneUIPanel::CurrentLanguageCode());
}

void EpisodeUIPanel::OnClose() {
    // Behind the closing mask an episode has been chosen, and the player is about to ask which.
    if (shell::TransitionManager::Instance()->IsLoading()) return;
    VideoPlaybackContext::ClearIfAny();
    Hide();
}

void EpisodeUIPanel::OnCatalogue(const VideoZoneResponse& response) {
    if (!response.HasCatalogue()) return Log::Error("[EpisodeUIPanel] API Error: {}", response.message);
    const auto series = std::ranges::find(response.data->series, seriesId, &VideoSeries::id);
    // A series passes if it has episodes or a `contents` list, even an empty one. On failure the
    // method returns before anything is cleared, so the title and entries on screen stay.
    if (series == response.data->series.end() || (series->episodes.empty() && !series->contents))
        return Log::Error("[EpisodeUIPanel] Series {} not found or has no episodes", seriesId);

    // The series' own name takes the marquee, so only the list is emptied.
    Empty(*episodeScrollView);
    ShowTitle(series->title.value_or(""));
    // All items are given this one list with their own index in it. Shared ownership lets it
    // outlive this call without a copy for each item.
    const auto list = std::make_shared<const std::vector<VideoSeries>>(EntriesOf(*series));
    // Indexes count from 0 and object names from 1, so index 0 becomes "EpisodeItem_1".
    for (int index = 0; index < std::ssize(*list); ++index) {
        AddEntry<VideoItem>(*episodeScrollView, *episodeItemTemplate,
                            fmt::format("EpisodeItem_{}", index + 1))
            .Initialize(list, index, seriesId);
    }
}

void EpisodeUIPanel::ClearLists() {
    // An empty title brings the video zone's picture back to the marquee.
    ShowTitle({});
    Empty(*episodeScrollView);
}

void EpisodeUIPanel::ShowTitle(std::string title) {
    // Without the series' name, as when its episodes could not be had on the way back from a film, the
    // marquee names the video zone rather than stand blank.
    titlePicture->Object().SetActive(title.empty());
    if (title.empty())
        VideoZoneUIPanel::ShowTitlePicture(*titlePicture, VideoZoneUIPanel::CurrentLanguageCode());
    // The move comes last, since the lines above still test the title. An empty one also clears
    // the old name from under the picture.
    titleText->text = std::move(title);
}

}  // namespace mibbo::video
