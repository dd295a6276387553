/*
 * Finds, fetches and reads subtitles in two stages, each a routine kept in `fetching`. Open starts
 * the search of the video's playlist, which leaves at most an address in `trackUrl`. Toggle then
 * starts the second stage, which walks the track's own playlist and adds the cues of one segment
 * after another, so TextAt can already show the early ones while later ones are on their way.
 * Close ends either stage and empties what it filled.
 */
#include "video/player/subtitles.h"

#include <algorithm>
#include <cstdlib>

#include "framework/text/string_utils.h"

namespace mibbo::video {
namespace {

using framework::StringUtils::Split;
using framework::StringUtils::Trim;

constexpr std::uint64_t kMostFileBytes = 1 << 20;
constexpr std::size_t kMostCues = 20'000;

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    for (std::string& line : lines) line = std::string(Trim(line));
    return lines;
}

std::optional<std::string> FirstTextTrack(std::string_view playlist) {
    constexpr std::string_view kUri = "URI=\"";
    for (const std::string& line : LinesOf(playlist)) {
        if (!line.starts_with("#EXT-X-MEDIA:") || line.find("TYPE=SUBTITLES") == std::string::npos) continue;
        // Takes what stands between the quotes after URI=. A subtitle entry without an address is
        // passed over, and the search goes on to the next line.
        if (const auto at = line.find(kUri); at != std::string::npos)
            return Split(std::string_view(line).substr(at + kUri.size()), '"').front();
    }
    return std::nullopt;
}

/// Reads "01:02:03.500" or "02:03.500", up to the settings that may follow it.
double SecondsOf(std::string_view time) {
    double seconds = 0;
    // Each part moves the sum up by a factor of 60: "01:02:03.500" goes 1, 62, 3723.5. Cutting at
    // the first space matters, since a setting such as "align:start" has a colon of its own and
    // would count as two more parts.
    for (const std::string& part : Split(Split(Trim(time), ' ').front(), ':'))
        seconds = seconds * 60 + std::strtod(part.c_str(), nullptr);
    return seconds;
}

std::string WithoutMarkup(std::string_view line) {
    constexpr std::pair<std::string_view, char> kEscapes[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&nbsp;", ' '}};
    std::string plain;
    // What has been replaced goes to `plain` and is not read again, so "&amp;lt;" becomes "&lt;"
    // and not "<".
    while (!line.empty()) {
        const auto* escape =
            std::ranges::find_if(kEscapes, [&](const auto& known) { return line.starts_with(known.first); });
        if (line.front() == '<') {
            // A tag is dropped up to its '>'. If that is missing, find gives npos, the minimum
            // falls back to the last character, and the rest of the line goes.
            line.remove_prefix(std::min(line.find('>'), line.size() - 1) + 1);
        } else if (escape != std::end(kEscapes)) {
            plain += escape->second;
            line.remove_prefix(escape->first.size());
        } else {
            plain += line.front();
            line.remove_prefix(1);
        }
    }
    return plain;
}

}  // namespace

MIBBO_REGISTER(Subtitles);

void Subtitles::Open(std::string videoUrl, NamedValues requestHeaders) {
    Close();
    headers = std::move(requestHeaders);
    if (videoUrl.find(".m3u8") != std::string::npos) fetching = StartRoutine(FindTrack(std::move(videoUrl)));
}

void Subtitles::Close() {
    // A routine left running could write the old film's track or cues into the fields emptied
    // below.
    fetching.Stop();
    request.Cancel();
    trackUrl.clear();
    cues.clear();
    isOn = false;
}

void Subtitles::Toggle() {
    isOn = HasTrack() && !isOn;
    // Cues already read are kept when the viewer switches off and on again. If an earlier attempt
    // brought none, switching on tries once more.
    if (isOn && cues.empty() && !fetching.IsRunning()) fetching = StartRoutine(FetchCues());
}

std::string Subtitles::TextAt(double seconds) const {
    if (!isOn) return {};
    // The end is exclusive, so of two cues that meet at 5 seconds only the second shows there.
    // Where cues overlap, the one read first wins.
    const auto shown = std::ranges::find_if(
        cues, [&](const Cue& cue) { return cue.fromSeconds <= seconds && seconds < cue.toSeconds; });
    return shown == cues.end() ? "" : shown->text;
}

HttpCall Subtitles::Fetch(std::string url) {
    // The call is kept as well as returned, so that Close and OnDestroy can cancel it while a
    // routine waits for it.
    request = Http::Send({.url = std::move(url), .headers = headers, .maxBytes = kMostFileBytes});
    return request;
}

Routine Subtitles::FindTrack(std::string videoUrl) {
    const HttpResponse playlist = co_await Fetch(videoUrl);
    if (!playlist.Ok()) co_return;
    // An address that cannot be resolved leaves `trackUrl` empty, which HasTrack takes for no
    // track.
    if (const auto track = FirstTextTrack(playlist.body))
        trackUrl = Url::Resolve(playlist.url, *track).value_or("");
}

Routine Subtitles::FetchCues() {
    const HttpResponse playlist = co_await Fetch(trackUrl);
    if (!playlist.Ok()) co_return;
    for (const std::string& line : LinesOf(playlist.body)) {
        // Lines with '#' are tags; the others are segment addresses, often relative to the
        // playlist. Once there are kMostCues cues, no further segment is fetched.
        if (line.empty() || line.starts_with('#') || cues.size() >= kMostCues) continue;
        const std::optional<std::string> url = Url::Resolve(playlist.url, line);
        if (!url) continue;
        const HttpResponse segment = co_await Fetch(*url);
        if (segment.Ok()) ReadCues(segment.body);
    }
}

void Subtitles::ReadCues(const std::string& segment) {
    constexpr std::string_view kArrow = "-->";
    bool inCue = false;
    for (const std::string& line : LinesOf(segment)) {
        // Only lines after an arrow count as text, up to the next blank one. The file's header and
        // a cue's own name come before the arrow and so fall through.
        if (const auto arrow = line.find(kArrow); arrow != std::string::npos) {
            cues.push_back(
                {SecondsOf(line.substr(0, arrow)), SecondsOf(line.substr(arrow + kArrow.size())), {}});
            inCue = true;
        } else if (line.empty()) {
            inCue = false;
        } else if (inCue) {
            std::string& text = cues.back().text;
            text += (text.empty() ? "" : "\n") + WithoutMarkup(line);
        }
    }
}

}  // namespace mibbo::video
