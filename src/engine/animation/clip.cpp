/*
 * Builds a clip from JSON and samples its tracks at a given time. Keys are blended linearly
 * between neighbours, while switches hold their value until the next one. Both lookups need a list
 * that is not empty and rises in time from 0, and ReadTrack checks the first of these.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace mibbo {
namespace {

Track ReadTrack(const Json& data) {
    Track track{.target = {data["part"].StringOr(), static_cast<Channel>(data.At("channel").AsInt()),
                           data["component"].StringOr(), data["name"].StringOr()},
                .where = {data["file"].StringOr(), data["line"].IntOr(0)}};
    for (const Json& key : data["keys"].Items()) {
        const auto number = [&](std::size_t index) { return key.At(index).AsFloat(); };
        track.keys.push_back({number(0), number(1), {number(2), number(3), number(4), number(5)}});
    }
    for (const Json& key : data["switches"].Items())
        track.switches.push_back({key.At(0).AsFloat(), key.At(1)});
    // Equal emptiness means both lists are filled or neither is.
    if (track.keys.empty() == track.switches.empty()) data.Refuse("a track has either keys or switches");
    return track;
}

}  // namespace

TrackKey Track::KeyAt(float seconds) const {
    // The search starts at the second key, so that `next - 1` exists even when there is just one.
    const auto next = std::ranges::upper_bound(keys.begin() + 1, keys.end(), seconds, {}, &TrackKey::seconds);
    const TrackKey& from = *(next - 1);
    if (next == keys.end()) return from;
    // From a key at 1 s with value 10 to one at 3 s with 20, 1.5 s gives a share of 0.25 and a
    // value of 12.5.
    const float share = (seconds - from.seconds) / (next->seconds - from.seconds);
    return {seconds, from.restShare + (next->restShare - from.restShare) * share,
            glm::mix(from.value, next->value, share)};
}

const Json& Track::SwitchAt(float seconds) const {
    // Switches lie on frames, and rounding must not make one a frame late.
    constexpr float kSlackSeconds = 1e-3f;
    // A switch at 0.5 s already counts at 0.4995 s, since the search runs with 0.5005.
    const auto next = std::ranges::upper_bound(switches.begin() + 1, switches.end(), seconds + kSlackSeconds,
                                               {}, &TrackSwitch::seconds);
    return (next - 1)->value;
}

std::shared_ptr<Clip> Clip::Decode(const AssetFile& file) {
    const Json data = Json::Parse(file.bytes);
    auto clip = std::make_shared<Clip>();
    clip->seconds = data.At("seconds").AsFloat();
    if (clip->seconds <= 0) data.Refuse("a clip needs a length");
    clip->loops = data["loop"].BoolOr(false);
    for (const Json& track : data["tracks"].Items()) clip->tracks.push_back(ReadTrack(track));
    for (const Json& event : data["events"].Items()) clip->events.emplace_back(event);
    return clip;
}

}  // namespace mibbo
