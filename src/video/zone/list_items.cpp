/*
 * Turns catalogue records into list entries and acts on a tap. A series entry hands its id and
 * title to the episode panel. A film or episode entry converts its whole list into a playlist,
 * stores that in the playback context with its own position, and then has the transition manager
 * load the player scene.
 */
#include "video/zone/list_items.h"

#include "engine/scene/scenes.h"
#include "shell/common/common_constant.h"
#include "shell/transition/transition_manager.h"
#include "video/playback/video_playback_context.h"
#include "video/zone/episode_ui_panel.h"
#include "video/zone/video_zone_ui_panel.h"

namespace mibbo::video {

MIBBO_REGISTER(SeriesItem);

void SeriesItem::Initialize(const VideoSeries& data) {
    seriesId = data.id;
    seriesTitle = data.title.value_or("");
    // The fallback is for display only: seriesTitle stays empty, so the episode panel is not given
    // a made-up title.
    SetTitle(data.title.value_or("시리즈"));
    LoadThumbnailFromUrl(data.thumbnail);
    SetIsNew(data.isNew);
}

void SeriesItem::OnItemClick() {
    if (seriesId) EpisodeUIPanel::Open(*seriesId, {}, seriesTitle);
}

MIBBO_REGISTER(VideoItem);

void VideoItem::Initialize(List playlist, int index, int seriesIdParam) {
    allVideos = std::move(playlist);
    videoIndex = index;
    seriesId = seriesIdParam;
    // Throws for an index outside the list, so a wrong one shows up here and not at the tap.
    const VideoSeries& videoData = allVideos->at(index);
    SetTitle(videoData.title.value_or(""));
    LoadThumbnailFromUrl(videoData.thumbnail);
    SetIsNew(videoData.isNew);
}

void VideoItem::OnItemClick() {
    const auto transition = shell::TransitionManager::Instance();
    // The loading test keeps a second tap from replacing the playlist while a scene change is
    // under way.
    if (!allVideos || allVideos->at(videoIndex).signedUrl.empty() || transition->IsLoading()) return;
    PrepareVideoData();
    transition->LoadLevel(shell::CommonConstant::VideoPlayerScene);
}

void VideoItem::PrepareVideoData() const {
    VideoPlaybackContext::Items playlist;
    for (const VideoSeries& entry : *allVideos) {
        // An address that does not parse still yields an entry, with an empty SignedAddress.
        // Skipping it would shift the later ones, and videoIndex would point at another film.
        const auto address = SignedAddress::Parse(entry.signedUrl, UrlUtils::ParseFormQuery);
        // An untitled film is named by its position: the third becomes "Video 3".
        playlist.push_back({entry.id, entry.title.value_or(fmt::format("Video {}", playlist.size() + 1)),
                            entry.thumbnail, address.value_or(SignedAddress{})});
    }
    VideoPlaybackContext& context = VideoPlaybackContext::GetOrCreate();
    const std::string& language = VideoZoneUIPanel::CurrentLanguageCode();
    if (seriesId > 0) {
        context.SetupEpisodePlaylist(std::move(playlist), videoIndex, seriesId, Scenes::CurrentName(),
                                     language);
    } else {
        context.SetupVideoZonePlaylist(std::move(playlist), videoIndex, Scenes::CurrentName(), language);
    }
}

}  // namespace mibbo::video
