/*
 * Runs the player's screen: it loads the film named by the playback context, wires up buttons,
 * touch and timeline, and each frame turns the player's state into what is shown. Playing,
 * pausing, seeking and muting act on the player, and the next ShowState picks the result up from
 * there. When a film ends or the viewer navigates within a playlist, the context moves first and
 * LoadCurrentVideo then starts whatever it points to. An ad that is due comes between the request
 * to move and the move itself, which is passed along as a callback.
 */
#include "video/player/media_player_ui.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/text/terms.h"
#include "platform/overlay/toasts.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "video/playback/video_events.h"
#include "video/playback/video_playback_context.h"
#include "video/player/pointer_relay.h"

namespace mibbo::video {
namespace {

using Analytics = services::FirebaseAnalyticsManager;

constexpr char kUserAgent[] = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36";
constexpr float kAdDueFraction = 0.3f;
constexpr float kHalfWatchedFraction = 0.5f;
constexpr double kAfterAdSeconds = 0.1;

std::string_view GetVideoTypeString(VideoType type) {
    if (type == VideoType::SpaceSingleVideo) return "object";
    return type == VideoType::EpisodePlaylist ? "episode" : "videozone";
}

/// Logs an event about the context's film, if it has one.
void LogFilm(void (Analytics::*log)(std::string_view, std::string_view, std::string_view)) {
    const auto context = VideoPlaybackContext::Instance();
    if (!context || context->VideoUrl().empty()) return;
    // The title fills both the first and the last argument of the log call.
    const std::string& title = context->VideoTitle();
    if (const auto analytics = Analytics::Instance())
        std::invoke(log, *analytics, title, GetVideoTypeString(context->CurrentVideoType()), title);
}

NamedValues HeadersFor(const VideoPlaybackContext& context) {
    // Without a policy the address is taken as unsigned, and no header is sent, the user agent
    // included.
    if (context.CookiePolicy().empty()) return {};
    return {{"User-Agent", kUserAgent},
            {"Cookie",
             fmt::format("CloudFront-Policy={};CloudFront-Key-Pair-Id={};CloudFront-Signature={}",
                         context.CookiePolicy(), context.CookieKeyPairId(), context.CookieSignature())}};
}

std::string DeveloperReport(const VideoPlayer& player, bool hasTextTrack) {
    const std::pair<bool, const char*> flags[] = {
        {player.IsPrepared(), " HasMetaData"}, {player.IsPaused(), " Paused"},
        {player.IsPlaying(), " Playing"},      {player.IsBuffering(), " Buffering"},
        {player.IsSeeking(), " Seeking"},      {player.HasEnded(), " Finished"}};
    std::string states;
    for (const auto& [isSet, name] : flags) states += isSet ? name : "";
    // Argument 0, the length, is used twice: for the duration and for the end of the seek range.
    // The "d" prints a flag as 0 or 1, so a film with sound shows one audio track.
    return fmt::format(
        "Duration {0:.2f}s\nStates:{1}\nBuffered Range {2:.2f} - {3:.2f}\nSeek Range 0.00 - {0:.2f}\n"
        "Video Tracks: 1\nAudio Tracks: {4:d}\nText Tracks: {5:d}\nFPS: {6:.2f}",
        player.Length(), states, player.Position(), player.BufferedUntil(), player.Info().hasSound,
        hasTextTrack, player.Info().framesPerSecond);
}

}  // namespace

void MediaPlayerUI::Describe(Fields<MediaPlayerUI>& fields) {
    fields("_mediaPlayer", &MediaPlayerUI::_mediaPlayer).Required();
    fields("_handleUI", &MediaPlayerUI::_handleUI).Required();
    fields("_overlayManager", &MediaPlayerUI::_overlayManager).Required();
    fields("_videoTouch", &MediaPlayerUI::_videoTouch).Required();
    fields("_playButton", &MediaPlayerUI::_playButton).Required();
    fields("_pauseButton", &MediaPlayerUI::_pauseButton).Required();
    fields("_buttonTimeBack", &MediaPlayerUI::_buttonTimeBack).Required();
    fields("_buttonTimeForward", &MediaPlayerUI::_buttonTimeForward).Required();
    fields("_buttonVolume", &MediaPlayerUI::_buttonVolume).Required();
    fields("_mutedSign", &MediaPlayerUI::_mutedSign).Required();
    fields("_sliderVolume", &MediaPlayerUI::_sliderVolume).Required();
    fields("_textMediaName", &MediaPlayerUI::_textMediaName).Required();
    fields("subtitles", &MediaPlayerUI::subtitles).Required();
    fields("_buttonSubtitles", &MediaPlayerUI::_buttonSubtitles).Required();
    fields("_subtitlesOnSign", &MediaPlayerUI::_subtitlesOnSign).Required();
    fields("_textSubtitles", &MediaPlayerUI::_textSubtitles).Required();
    fields("_buttonOptions", &MediaPlayerUI::_buttonOptions).Required();
    fields("_optionsMenuRoot", &MediaPlayerUI::_optionsMenuRoot).Required();
    fields("_textDeveloper", &MediaPlayerUI::_textDeveloper).Required();
    fields("_keyVolumeDelta", &MediaPlayerUI::_keyVolumeDelta);
    fields("_jumpDeltaTime", &MediaPlayerUI::_jumpDeltaTime);
    fields("_showOptions", &MediaPlayerUI::_showOptions);
    fields("_enableKeyboardControls", &MediaPlayerUI::_enableKeyboardControls);
    fields("KeyVolumeUp", &MediaPlayerUI::KeyVolumeUp);
    fields("KeyVolumeDown", &MediaPlayerUI::KeyVolumeDown);
    fields("KeyTogglePlayPause", &MediaPlayerUI::KeyTogglePlayPause);
    fields("KeyToggleMute", &MediaPlayerUI::KeyToggleMute);
    fields("KeyJumpForward", &MediaPlayerUI::KeyJumpForward);
    fields("KeyJumpBack", &MediaPlayerUI::KeyJumpBack);
    fields.Inline(&MediaPlayerUI::fader);
    fields.Inline(&MediaPlayerUI::sound);
    fields.Inline(&MediaPlayerUI::timeline);
}

MIBBO_REGISTER(MediaPlayerUI);

void MediaPlayerUI::OnStart() {
    // Outside developer mode the options stay shut even if the scene asks for them, since the
    // button that could close them is hidden too.
    _showOptions = _showOptions && Application::IsDeveloperMode();
    _optionsMenuRoot->SetActive(_showOptions);
    _buttonOptions->Object().SetActive(Application::IsDeveloperMode());
    // Connected before the first load, so that no event of that load is missed.
    _mediaPlayer->onEvent.Connect(this, &MediaPlayerUI::OnPlayerEvent);
    LoadCurrentVideo();
    BindControls();
    BindTimeline();
    Analytics::Instance()->LogEvent(services::FunnelConstants::USER_FLOW_Video_SCEME);
}

void MediaPlayerUI::OnUpdate() {
    sound.Update(*_mediaPlayer);
    fader.Update();
    TrackProgress();
    // Keys are ignored while an ad is up, or they could start the paused film behind it.
    if (_enableKeyboardControls && !showingAd) ReadKeys();
    // After the keys, so that the timeline works with a seek made in this same frame.
    timeline.Update(*_mediaPlayer);
    ShowState();
    ShowSubtitles();
}

void MediaPlayerUI::BindControls() {
    _playButton->onClick.Connect(this, &MediaPlayerUI::TogglePlayPause);
    _pauseButton->onClick.Connect(this, &MediaPlayerUI::TogglePlayPause);
    // In a playlist these two change films. OnNavigate comes down to a jump in time only where
    // there is no playlist.
    _buttonTimeBack->onClick.Connect(this, [this] { OnNavigate(-1); });
    _buttonTimeForward->onClick.Connect(this, [this] { OnNavigate(1); });
    _buttonVolume->onClick.Connect(this, &MediaPlayerUI::ToggleMute);
    _buttonSubtitles->onClick.Connect(this, &MediaPlayerUI::ToggleSubtitles);
    _buttonOptions->onClick.Connect(this, &MediaPlayerUI::ToggleOptionsMenu);
    // The slider and the volume keys both write this one value, and ShowState puts it back on the
    // slider.
    _sliderVolume->onValueChanged.Connect(this, [this](float volume) { sound._audioVolume = volume; });
    // A touch that brings the controls up must not also press them: a child's touch lasts long enough for
    // them to be shown by its release.
    auto& videoTouch = _videoTouch->Add<PointerRelay>();
    videoTouch.down.Connect(this, [this] { touchBeganOverControls = fader.AreControlsShown(); });
    videoTouch.up.Connect(this, [this] {
        // Reading the flag also clears it, so one touch toggles at most once.
        if (std::exchange(touchBeganOverControls, false)) TogglePlayPause();
    });

    const auto context = VideoPlaybackContext::Instance();
    // A single film has no neighbours to go to, so both buttons are hidden.
    for (const Ref<Button>& button : {_buttonTimeBack, _buttonTimeForward})
        button->Object().SetActive(context && context->NeedsNavigationButtons());
}

void MediaPlayerUI::BindTimeline() {
    auto& pointer = timeline._sliderTime->Object().Add<PointerRelay>();
    pointer.enter.Connect(this, [this] { timeline._isHoveringOverTimeline = true; });
    pointer.exit.Connect(this, [this] { timeline._isHoveringOverTimeline = false; });
    pointer.down.Connect(this, [this] {
        if (!_mediaPlayer->IsPrepared()) return;
        // A second finger finds the film already paused by the first.
        _wasPlayingBeforeTimelineDrag |= sound.IsPlaying(*_mediaPlayer);
        _mediaPlayer->Pause();
        SeekToSlider();
    });
    pointer.drag.Connect(this, &MediaPlayerUI::SeekToSlider);
    pointer.up.Connect(this, [this] {
        timeline._isHoveringOverTimeline = false;
        // Resumes only what the drag itself paused. A new film or an ad clears the flag in
        // between, and letting go then starts nothing.
        if (std::exchange(_wasPlayingBeforeTimelineDrag, false) && _mediaPlayer->IsPaused())
            sound.Play(*_mediaPlayer);
    });
}

void MediaPlayerUI::SeekToSlider() {
    timeline._isHoveringOverTimeline = true;
    // The slider's value is a fraction of the length: 0.25 in a film of 200 s seeks to 50 s.
    _mediaPlayer->Seek(timeline._sliderTime->Value() * _mediaPlayer->Length());
}

void MediaPlayerUI::ReadKeys() {
    if (Input::KeyPressed(KeyTogglePlayPause)) TogglePlayPause();
    if (Input::KeyPressed(KeyJumpBack)) SeekRelative(-_jumpDeltaTime);
    if (Input::KeyPressed(KeyJumpForward)) SeekRelative(_jumpDeltaTime);
    if (Input::KeyTyped(KeyVolumeUp)) ChangeAudioVolume(_keyVolumeDelta);
    if (Input::KeyTyped(KeyVolumeDown)) ChangeAudioVolume(-_keyVolumeDelta);
    if (Input::KeyPressed(KeyToggleMute)) ToggleMute();
}

void MediaPlayerUI::ShowState() {
    const VideoPlayer& player = *_mediaPlayer;
    // A drag pauses the player, but a film that will resume still counts as playing, so the
    // buttons do not swap during scrubbing.
    const bool playing = sound.IsPlaying(player) || _wasPlayingBeforeTimelineDrag;
    _playButton->Object().SetActive(player.IsPrepared() && !playing);
    _pauseButton->Object().SetActive(player.IsPrepared() && playing);
    _overlayManager->ShowStalled(!player.IsPrepared() || player.IsBuffering());
    _mutedSign->SetActive(player.mute);
    _sliderVolume->SetValueQuietly(sound._audioVolume);
    _textDeveloper->text =
        _showOptions && player.IsPrepared() ? DeveloperReport(player, subtitles->HasTrack()) : "";
}

void MediaPlayerUI::ShowSubtitles() {
    _buttonSubtitles->Object().SetActive(subtitles->HasTrack());
    _subtitlesOnSign->SetActive(subtitles->IsOn());
    _textSubtitles->text = subtitles->TextAt(_mediaPlayer->Position());
}

void MediaPlayerUI::TogglePlayPause() {
    if (!_mediaPlayer->IsPrepared()) return;
    // Paused, the big play button says so; a flashed sign above it would be a second.
    if (sound.IsPlaying(*_mediaPlayer)) return sound.Pause(*_mediaPlayer);
    sound.Play(*_mediaPlayer);
    _overlayManager->TriggerFeedback(Feedback::Play);
}

void MediaPlayerUI::SeekRelative(float deltaTime) {
    if (!_mediaPlayer->IsPrepared()) return;
    _mediaPlayer->Seek(_mediaPlayer->Position() + deltaTime);
    _overlayManager->TriggerFeedback(deltaTime > 0 ? Feedback::SeekForward : Feedback::SeekBack);
}

void MediaPlayerUI::ChangeAudioVolume(float delta) {
    sound._audioVolume = Clamp01(sound._audioVolume + delta);
    _overlayManager->TriggerFeedback(delta > 0 ? Feedback::VolumeUp : Feedback::VolumeDown);
}

void MediaPlayerUI::ToggleMute() {
    // The volume itself is not touched, so unmuting returns to the same level.
    _mediaPlayer->mute = !_mediaPlayer->mute;
    _overlayManager->TriggerFeedback(_mediaPlayer->mute ? Feedback::VolumeMute : Feedback::VolumeUp);
}

void MediaPlayerUI::ToggleOptionsMenu() {
    _showOptions = !_showOptions;
    _optionsMenuRoot->SetActive(_showOptions);
    // With the menu open, a tap on the picture must not toggle the film.
    _videoTouch->SetActive(!_showOptions);
}

void MediaPlayerUI::LoadCurrentVideo() {
    // The ad and half-way marks count per film, so they start afresh here.
    watched = {};
    timeline._isHoveringOverTimeline = _wasPlayingBeforeTimelineDrag = false;
    // A time-out left from the film before would otherwise run out on this one and could close it.
    _checkTimeOutRoutine.Stop();
    _mediaPlayer->Stop();
    subtitles->Close();
    const auto context = VideoPlaybackContext::Instance();
    _textMediaName->text = context ? context->VideoTitle() : "";
    // Nothing is loaded without an address, so the time-out is started here rather than by a
    // player event.
    if (!context || context->VideoUrl().empty()) return RestartTimeOut();

    // The preview and the subtitles are opened from the same address as the film, so they get the
    // same cookies.
    const NamedValues headers = HeadersFor(*context);
    _mediaPlayer->SetUrl(context->VideoUrl(), headers);
    timeline.SetPreviewAddress(context->VideoUrl(), headers);
    subtitles->Open(context->VideoUrl(), headers);
    sound.Play(*_mediaPlayer);
    LogFilm(&Analytics::LogVideoPlay);
}

void MediaPlayerUI::OnPlayerEvent(VideoEvent event) {
    Log::Info("[SongPlayer] MediaPlayer {} generated event: {}", _mediaPlayer->Object().Name(),
              EnumName(event));
    // Prepared ends the wait. Buffering or a failure starts it anew, and the routine decides at
    // its end whether the film is open after all.
    if (event == VideoEvent::Prepared) _checkTimeOutRoutine.Stop();
    if (event == VideoEvent::Ended) OnVideoEnded();
    if (event == VideoEvent::Failed) Log::Error("SongPlayer MediaPlayer Error: {}", _mediaPlayer->Error());
    if (event == VideoEvent::Failed || event == VideoEvent::StartedBuffering) RestartTimeOut();
}

void MediaPlayerUI::OnVideoEnded() {
    // Logged while the context still points at the film that ended.
    LogFilm(&Analytics::LogVideoComplete);
    // Set before leaving, because LeaveFor asks whether the film was completed or watched far
    // enough.
    watched.completed = true;
    VideoEvents::FilmWatched().Emit();
    const auto context = VideoPlaybackContext::Instance();
    if (!context || !context->NeedsNavigationButtons()) return _handleUI->MoveToContextReturnScene();
    // Moving on by itself shows no ad. In a playlist of one entry GoToNext returns false, and the
    // finished film stays loaded.
    if (context->GoToNext()) LoadCurrentVideo();
}

void MediaPlayerUI::TrackProgress() {
    // The position counts, not the time spent: in a film of 200 s the marks are 60 s and 100 s,
    // and a jump to 120 s passes both in one frame. The exchange lets each fire once until
    // LoadCurrentVideo resets them.
    const float progress = FractionOf(*_mediaPlayer, _mediaPlayer->Position());
    if (progress >= kAdDueFraction && !std::exchange(watched.thirtyPercent, true))
        Log::Info("[MediaPlayerUI] Video watched 30% or more ({:.0f}%)", progress * 100);
    if (progress >= kHalfWatchedFraction && !std::exchange(watched.fiftyPercent, true))
        LogFilm(&Analytics::LogVideoUpper50);
}

void MediaPlayerUI::TryLogVideoUnder50() const {
    if (!watched.completed && !watched.fiftyPercent) LogFilm(&Analytics::LogVideoUnder50);
}

void MediaPlayerUI::OnNavigate(int direction) {
    if (!HasWatched30PercentOrCompleted()) return Navigate(direction);
    ShowInterstitialAdWithPause([this, direction] { Navigate(direction); });
}

void MediaPlayerUI::Navigate(int direction) {
    const auto context = VideoPlaybackContext::Instance();
    if (!context || !context->NeedsNavigationButtons())
        return SeekRelative(static_cast<float>(direction) * _jumpDeltaTime);
    // A playlist of one entry has nowhere to go, so its film is neither logged nor loaded again.
    if (!context->CanGoToNext()) return;
    // Before the move, as the log reads the film from the context.
    TryLogVideoUnder50();
    direction > 0 ? context->GoToNext() : context->GoToPrevious();
    LoadCurrentVideo();
}

void MediaPlayerUI::RestartTimeOut() {
    // Stopping first keeps a single count running, measured from the latest stall or failure.
    _checkTimeOutRoutine.Stop();
    _checkTimeOutRoutine = StartRoutine(CheckTimeOutRoutine());
}

Routine MediaPlayerUI::CheckTimeOutRoutine() {
    co_await Seconds{TimeOutDuration};
    // A film that is paused, scrubbed or over is still open. One that stalls for good is closed by the
    // player.
    if (_mediaPlayer->IsPrepared()) co_return;
    platform::Toasts::Show(Terms::Translate("video_failed_to_play"));
    _handleUI->MoveToContextReturnScene();
}

void MediaPlayerUI::ShowInterstitialAdWithPause(std::function<void()> onAdClosed) {
    // While an ad is up, a second request is dropped along with its action.
    if (std::exchange(showingAd, true)) return;
    _mediaPlayer->Pause();
    // A finger still on the timeline must not resume the film when it lifts during the ad.
    _wasPlayingBeforeTimelineDrag = false;
    // The ad may close after this screen is gone, so the reference is tested before use.
    services::AdsManager::Instance()->ShowInterstitialAd([self = Ref<MediaPlayerUI>(this), onAdClosed] {
        if (self) self->StartRoutine(self->RunAfterAd(onAdClosed));
    });
}

Routine MediaPlayerUI::RunAfterAd(std::function<void()> action) {
    co_await EndOfFrame();
    co_await Seconds{kAfterAdSeconds};
    // Cleared before the action, so that the keys answer again whether it loads a film, seeks or
    // leaves the scene.
    showingAd = false;
    if (action) action();
}

}  // namespace mibbo::video
