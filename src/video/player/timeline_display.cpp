/*
 * Draws the timeline from the player's state anew on each Update and keeps little of its own.
 * Places on the track are fractions from 0 to 1, used directly as anchors, so the bars fit a track
 * of any width. While the pointer is over the timeline, UpdateTip turns its position into a time
 * and has a second player seek there for the preview picture.
 */
#include "video/player/timeline_display.h"

#include <cmath>

#include "engine/input/input.h"

namespace mibbo::video {
namespace {

// The ends may come in either order, as they do when the pointer is to the left of the film's
// position.
void Span(UiRect& segment, float from, float to) {
    segment.SetAnchor({{std::min(from, to), 0}, {std::max(from, to), 1}});
}

}  // namespace

std::string FormatTime(double seconds) {
    // An endless or unknown time counts as 0, since converting it to int would be undefined. For
    // 3725 seconds the result is "1:02:05".
    const int whole = std::isfinite(seconds) ? static_cast<int>(seconds) : 0;
    const std::string withinHour = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    return whole >= 3600 ? fmt::format("{}:{}", whole / 3600, withinHour) : withinHour;
}

float FractionOf(const VideoPlayer& player, double seconds) {
    return player.Length() > 0 ? Clamp01(static_cast<float>(seconds / player.Length())) : 0;
}

void TimelineDisplay::Describe(Fields<TimelineDisplay>& fields) {
    fields("_sliderTime", &TimelineDisplay::_sliderTime).Required();
    fields("_thumbnailMediaPlayer", &TimelineDisplay::_thumbnailMediaPlayer).Required();
    fields("_timelineTip", &TimelineDisplay::_timelineTip).Required();
    fields("_segmentsSeek", &TimelineDisplay::_segmentsSeek).Required();
    fields("_segmentsBuffered", &TimelineDisplay::_segmentsBuffered).Required();
    fields("_segmentsProgress", &TimelineDisplay::_segmentsProgress).Required();
    fields("_textTipTime", &TimelineDisplay::_textTipTime).Required();
    fields("_textCurTimeDuration", &TimelineDisplay::_textCurTimeDuration).Required();
    fields("_textTimeDuration", &TimelineDisplay::_textTimeDuration).Required();
    fields("_liveItem", &TimelineDisplay::_liveItem).Required();
}

void TimelineDisplay::SetPreviewAddress(const std::string& url, const NamedValues& headers) {
    _thumbnailMediaPlayer->SetUrl(url, headers);
    // Otherwise the same second in the next film would look already previewed, and no seek would
    // be made.
    previewedSeconds.reset();
}

void TimelineDisplay::Update(const VideoPlayer& player) {
    const float progress = FractionOf(player, player.Position());
    // While the slider is pressed its value belongs to the viewer; setting it here would pull the
    // handle back to the film's position each frame.
    if (!_sliderTime->IsPressed()) _sliderTime->SetValueQuietly(progress);
    Span(*_segmentsProgress, 0, progress);
    Span(*_segmentsBuffered, 0, FractionOf(player, player.BufferedUntil()));
    _textCurTimeDuration->text = FormatTime(player.Position());
    _textTimeDuration->text = FormatTime(player.Length());
    _liveItem->SetActive(std::isinf(player.Length()));
    UpdateTip(player);
}

void TimelineDisplay::UpdateTip(const VideoPlayer& player) {
    UiRect& track = *_timelineTip->Object().Parent()->Get<UiRect>();
    const std::optional<Vec2> point = track.ScreenToLocal(Input::PointerPosition());
    // A fraction of an endless film is no time at all, so a live one gets no tip.
    const bool shown =
        _isHoveringOverTimeline && point && player.IsPrepared() && std::isfinite(player.Length());
    _timelineTip->Object().SetActive(shown);
    _segmentsSeek->Object().SetActive(shown);
    if (!shown) return;

    // On a track from -200 to 200 a pointer at 100 gives 0.75, which is 90 seconds into a film of
    // 120. The clamp keeps the tip on the track when the pointer strays past an end.
    const float fraction =
        Clamp01(InverseLerp(track.LocalRect().Min().x, track.LocalRect().Max().x, point->x));
    const double seconds = fraction * player.Length();
    _timelineTip->SetAnchor(Anchor::At({fraction, 1}));
    _textTipTime->text = FormatTime(seconds);
    Span(*_segmentsSeek, FractionOf(player, player.Position()), fraction);

    VideoPlayer& preview = *_thumbnailMediaPlayer;
    // A preview that has failed is not prepared again. The tip's time is written before this, so
    // it does not depend on the picture.
    if (preview.Error().empty()) preview.Prepare();
    // One seek at a time, or a moving finger would never let a picture arrive.
    if (!preview.IsPrepared() || preview.IsSeeking() || previewedSeconds == seconds) return;
    // Remembered so that a pointer at rest does not repeat its seek on every frame.
    previewedSeconds = seconds;
    preview.Seek(seconds);
}

}  // namespace mibbo::video
