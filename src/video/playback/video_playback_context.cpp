/*
 * Holds the film to play, the list it came from and the place to return to, in one state that a
 * setup call fills. The playlist setups clamp the index and then copy the entry at it into the
 * current film, which the accessors read; moving on repeats that copy. The index and the current
 * film therefore have to change together.
 */
#include "video/playback/video_playback_context.h"

#include <algorithm>

namespace mibbo::video {
namespace {

Ref<VideoPlaybackContext> instance;

}  // namespace

MIBBO_REGISTER(VideoPlaybackContext);

Ref<VideoPlaybackContext> VideoPlaybackContext::Instance() {
    return instance;
}

VideoPlaybackContext& VideoPlaybackContext::GetOrCreate() {
    return instance ? *instance : SceneObject::Create("VideoPlaybackContext").Add<VideoPlaybackContext>();
}

void VideoPlaybackContext::ClearIfAny() {
    if (instance) instance->Clear();
}

void VideoPlaybackContext::OnCreate() {
    ClaimOnlyInstance(*this, instance);
}

void VideoPlaybackContext::SetupSpaceSingleVideo(VideoPlaylistItem video, std::string returnScene) {
    // Everything not named here falls back to its default: the playlist empties, the index is -1
    // and the type is SpaceSingleVideo. Only the language is carried over.
    state = {.current = std::move(video),
             .returnScene = std::move(returnScene),
             .languageCode = state.languageCode};
}

void VideoPlaybackContext::SetupVideoZonePlaylist(Items playlist, int startIndex, std::string returnScene,
                                                  std::string languageCode) {
    state.type = VideoType::VideoZonePlaylist;
    state.playlist = std::move(playlist);
    // With three entries, 9 becomes 2 and -4 becomes 0. The lower bound is applied first, so an
    // empty playlist ends at -1.
    state.index = std::min(std::max(startIndex, 0), static_cast<int>(state.playlist.size()) - 1);
    state.returnScene = std::move(returnScene);
    state.seriesId = 0;
    state.languageCode = std::move(languageCode);
    UpdateCurrentVideo();
}

void VideoPlaybackContext::SetupEpisodePlaylist(Items playlist, int startIndex, int seriesId,
                                                std::string returnScene, std::string languageCode) {
    SetupVideoZonePlaylist(std::move(playlist), startIndex, std::move(returnScene), std::move(languageCode));
    // Set after the shared setup, which writes VideoZonePlaylist and a series id of 0.
    state.type = VideoType::EpisodePlaylist;
    state.seriesId = seriesId;
}

std::string_view VideoPlaybackContext::ReturnPanelName() const {
    if (state.type == VideoType::SpaceSingleVideo) return {};
    return state.type == VideoType::EpisodePlaylist ? kEpisodePanel : kVideoZonePanel;
}

void VideoPlaybackContext::UpdateCurrentVideo() {
    if (state.index >= 0) state.current = state.playlist.at(state.index);
}

bool VideoPlaybackContext::Move(int step) {
    if (!CanGoToNext()) return false;
    const int count = static_cast<int>(state.playlist.size());
    // Adding count keeps the sum from going negative: of three entries, a step back from 0 gives
    // (0 - 1 + 3) % 3 = 2, and a step on from 2 gives 0.
    state.index = (state.index + step + count) % count;
    UpdateCurrentVideo();
    return true;
}

void VideoPlaybackContext::PrintDebugInfo() const {
    Log::Info("=== VideoPlaybackContext Debug Info ===");
    Log::Info("Type: {}", EnumName(state.type));
    Log::Info("Title: {}", VideoTitle());
    Log::Info("URL: {}", VideoUrl());
    Log::Info("Playlist Count: {}", state.playlist.size());
    Log::Info("Current Index: {}", state.index);
    Log::Info("Return Scene: {}", state.returnScene);
    Log::Info("Return Panel: {}", ReturnPanelName());
    Log::Info("Return Series ID: {}", state.seriesId);
    Log::Info("Can Go Previous: {}", CanGoToPrevious() ? "True" : "False");
    Log::Info("Can Go Next: {}", CanGoToNext() ? "True" : "False");
}

}  // namespace mibbo::video
