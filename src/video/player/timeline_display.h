#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"

namespace mibbo::video {

/// "mm:ss", with the hours in front from an hour on.
std::string FormatTime(double seconds);
/// From 0 to 1; 0 while the length is unknown or endless.
float FractionOf(const VideoPlayer& player, double seconds);

/// Shows where the film is, how much has arrived, and a preview of the place that the pointer is over.
class TimelineDisplay final {
public:
    static void Describe(Fields<TimelineDisplay>& fields);

    /// The preview fetches nothing until it is first shown.
    void SetPreviewAddress(const std::string& url, const NamedValues& headers);
    void Update(const VideoPlayer& player);

    Ref<Slider> _sliderTime;
    bool _isHoveringOverTimeline = false;

private:
    void UpdateTip(const VideoPlayer& player);

    Ref<VideoPlayer> _thumbnailMediaPlayer;
    /// These span, or stand at, a part of their parent, which is as wide as the slider's track.
    Ref<UiRect> _timelineTip;
    Ref<UiRect> _segmentsSeek;
    Ref<UiRect> _segmentsBuffered;
    Ref<UiRect> _segmentsProgress;
    Ref<Text> _textTipTime;
    Ref<Text> _textCurTimeDuration;
    Ref<Text> _textTimeDuration;
    Ref<SceneObject> _liveItem;

    std::optional<double> previewedSeconds;
};

}  // namespace mibbo::video
