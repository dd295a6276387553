#pragma once

// What the player is to play, and where to go back to. It is filled before the player's scene loads, outlasts
// both scene changes, and is cleared by the room that takes the child back.

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "video/catalogue/catalogue_languages.h"
#include "video/playback/signed_address.h"

namespace mibbo::video {

enum class VideoType { SpaceSingleVideo, VideoZonePlaylist, EpisodePlaylist };
MIBBO_ENUM(VideoType, SpaceSingleVideo, VideoZonePlaylist, EpisodePlaylist);

struct VideoPlaylistItem {
    int id = 0;
    std::string title = {};
    std::string thumbnail = {};
    /// Empty for a film that cannot be played.
    SignedAddress address = {};
};

class VideoPlaybackContext final : public Component {
public:
    using VideoType = video::VideoType;
    using Items = std::vector<VideoPlaylistItem>;

    static constexpr std::string_view kVideoZonePanel = "VideoZoneUIPanel";
    static constexpr std::string_view kEpisodePanel = "EpisodeUIPanel";

    /// Absent until the first film is chosen.
    static Ref<VideoPlaybackContext> Instance();
    static VideoPlaybackContext& GetOrCreate();
    static void ClearIfAny();

    void SetupSpaceSingleVideo(VideoPlaylistItem video, std::string returnScene);
    /// The start index is clamped into the playlist.
    void SetupVideoZonePlaylist(Items playlist, int startIndex, std::string returnScene,
                                std::string languageCode = kFallbackLanguage);
    void SetupEpisodePlaylist(Items playlist, int startIndex, int seriesId, std::string returnScene,
                              std::string languageCode = kFallbackLanguage);

    /// Both wrap around. False, with nothing changed, unless there are at least two entries.
    bool GoToNext() { return Move(1); }
    bool GoToPrevious() { return Move(-1); }
    bool NeedsNavigationButtons() const { return state.type != VideoType::SpaceSingleVideo; }
    bool CanGoToNext() const { return NeedsNavigationButtons() && state.playlist.size() > 1; }
    bool CanGoToPrevious() const { return CanGoToNext(); }
    void Clear() { state = {}; }
    void PrintDebugInfo() const;

    VideoType CurrentVideoType() const { return state.type; }
    const std::string& VideoTitle() const { return state.current.title; }
    const std::string& VideoUrl() const { return state.current.address.url; }
    const std::string& VideoThumbnail() const { return state.current.thumbnail; }
    const std::string& CookiePolicy() const { return state.current.address.policy; }
    const std::string& CookieKeyPairId() const { return state.current.address.keyPairId; }
    const std::string& CookieSignature() const { return state.current.address.signature; }
    const Items& Playlist() const { return state.playlist; }
    /// -1 when there is no entry.
    int CurrentIndex() const { return state.index; }
    const std::string& ReturnScene() const { return state.returnScene; }
    /// Empty when no panel is to be reopened.
    std::string_view ReturnPanelName() const;
    int ReturnSeriesId() const { return state.seriesId; }
    const std::string& ReturnLanguageCode() const { return state.languageCode; }

private:
    struct State {
        VideoType type = VideoType::SpaceSingleVideo;
        VideoPlaylistItem current = {};
        Items playlist = {};
        int index = -1;
        std::string returnScene = {};
        int seriesId = 0;
        std::string languageCode = {};
    };

    void OnCreate() override;
    void UpdateCurrentVideo();
    bool Move(int step);

    State state;
};

}  // namespace mibbo::video
