#pragma once

// The player's screen. It plays what the playback context holds. At the end of a film a playlist moves on,
// and a room's film returns to its room. A film that will not play gives a toast, and returns too. Once 30
// percent of a film has been seen, leaving it goes through the interstitial.

#include "engine/ui/controls/button.h"
#include "video/player/controls_fader.h"
#include "video/player/handle_ui.h"
#include "video/player/overlay_manager.h"
#include "video/player/sound_fade.h"
#include "video/player/subtitles.h"
#include "video/player/timeline_display.h"

namespace mibbo::video {

class MediaPlayerUI final : public Component {
public:
    static constexpr float TimeOutDuration = 3;

    static void Describe(Fields<MediaPlayerUI>& fields);

    bool HasWatched30PercentOrCompleted() const { return watched.thirtyPercent || watched.completed; }
    /// The film stays paused afterwards. A call while an earlier one's ad is up is dropped.
    void ShowInterstitialAdWithPause(std::function<void()> onAdClosed);

    void TogglePlayPause();
    /// In seconds; below 0 goes back.
    void SeekRelative(float deltaTime);
    void ChangeAudioVolume(float delta);
    void ToggleMute();
    void ToggleSubtitles() { subtitles->Toggle(); }
    /// The developer's overlay. Once opened from here, it keeps taps from the film.
    void ToggleOptionsMenu();

private:
    struct Watched {
        bool thirtyPercent = false;
        bool fiftyPercent = false;
        bool completed = false;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { TryLogVideoUnder50(); }

    void BindControls();
    void BindTimeline();
    void SeekToSlider();
    void ReadKeys();
    void ShowState();
    void ShowSubtitles();

    void LoadCurrentVideo();
    void OnPlayerEvent(VideoEvent event);
    void OnVideoEnded();
    void TrackProgress();
    void TryLogVideoUnder50() const;
    /// -1 is the previous film and 1 the next.
    void OnNavigate(int direction);
    void Navigate(int direction);
    void RestartTimeOut();
    Routine CheckTimeOutRoutine();
    Routine RunAfterAd(std::function<void()> action);

    Ref<VideoPlayer> _mediaPlayer;
    Ref<HandleUI> _handleUI;
    Ref<OverlayManager> _overlayManager;
    Ref<SceneObject> _videoTouch;
    Ref<Button> _playButton;
    Ref<Button> _pauseButton;
    Ref<Button> _buttonTimeBack;
    Ref<Button> _buttonTimeForward;
    Ref<Button> _buttonVolume;
    /// Shown over the volume button while the sound is off.
    Ref<SceneObject> _mutedSign;
    Ref<Slider> _sliderVolume;
    Ref<Text> _textMediaName;
    Ref<Subtitles> subtitles;
    Ref<Button> _buttonSubtitles;
    Ref<SceneObject> _subtitlesOnSign;
    Ref<Text> _textSubtitles;
    Ref<Button> _buttonOptions;
    Ref<SceneObject> _optionsMenuRoot;
    Ref<Text> _textDeveloper;

    float _keyVolumeDelta = 0.05f;
    float _jumpDeltaTime = 5;
    /// The developer's overlay. It never shows outside developer mode.
    bool _showOptions = true;
    bool _enableKeyboardControls = true;
    std::string KeyVolumeUp = "up";
    std::string KeyVolumeDown = "down";
    std::string KeyTogglePlayPause = "space";
    std::string KeyToggleMute = "m";
    std::string KeyJumpForward = "right";
    std::string KeyJumpBack = "left";

    ControlsFader fader;
    SoundFade sound;
    TimelineDisplay timeline;
    Watched watched;
    RoutineHandle _checkTimeOutRoutine;
    bool _wasPlayingBeforeTimelineDrag = false;
    bool touchBeganOverControls = false;
    bool showingAd = false;
};

}  // namespace mibbo::video
