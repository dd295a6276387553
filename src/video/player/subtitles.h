#pragma once

// The first text track that an HLS playlist offers, in WebVTT. Its cues are fetched only once it is switched
// on, and their times count from the first picture. What cannot be fetched or read is left out in silence.

#include <string>
#include <vector>

#include "engine/net/http.h"
#include "engine/scene/component.h"

namespace mibbo::video {

class Subtitles final : public Component {
public:
    /// Looks for a text track in that video. The headers go with every request.
    void Open(std::string videoUrl, NamedValues requestHeaders);
    /// Forgets the track, and switches it off.
    void Close();

    bool HasTrack() const { return !trackUrl.empty(); }
    bool IsOn() const { return isOn; }
    /// Nothing without a track.
    void Toggle();
    /// Empty while it is off, and between cues.
    std::string TextAt(double seconds) const;

private:
    struct Cue {
        double fromSeconds;
        double toSeconds;
        std::string text;
    };

    void OnDestroy() override { request.Cancel(); }

    HttpCall Fetch(std::string url);
    Routine FindTrack(std::string videoUrl);
    Routine FetchCues();
    void ReadCues(const std::string& segment);

    NamedValues headers;
    std::string trackUrl;
    std::vector<Cue> cues;
    HttpCall request;
    RoutineHandle fetching;
    bool isOn = false;
};

}  // namespace mibbo::video
