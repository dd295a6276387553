#pragma once

// A clip moves the parts of whatever plays it. It names them by path tail and mostly gives offsets from how
// they rest, so one clip fits every object that has those parts. The baker has already turned eases into
// keys, between which values run straight.

#include <compare>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_event.h"
#include "engine/assets/asset.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace mibbo {

enum class Channel { Position, Rotation, Scale, Active, Shape, Field, Enabled };

struct TrackTarget {
    std::string part;  ///< Empty for the animator's own object.
    Channel channel = Channel::Position;
    std::string component;
    std::string name;  ///< Of the blend shape or field.

    auto operator<=>(const TrackTarget&) const = default;
};

/// The channel shows `restShare` times its rest value, plus `value`: a share of 1 is an offset and 0 is
/// absolute. For a rotation `value` is Euler degrees; for a scale it is the factor less 1; for a blend
/// shape 1 is the whole shape.
struct TrackKey {
    float seconds = 0;
    float restShare = 1;
    Vec4 value{0};
};

/// From this time on the channel is `value`, or at rest if that is null.
struct TrackSwitch {
    float seconds = 0;
    Json value;
};

/// It has either keys or switches, the first at time 0.
struct Track {
    TrackKey KeyAt(float seconds) const;
    const Json& SwitchAt(float seconds) const;

    TrackTarget target;
    std::vector<TrackKey> keys;
    std::vector<TrackSwitch> switches;
    SourceLine where;
};

class Clip final : public AssetData {
public:
    static constexpr std::string_view kKind = "clip";
    static std::shared_ptr<Clip> Decode(const AssetFile& file);

    float seconds = 1;  ///< Always above 0.
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  ///< By rising time.
};

}  // namespace mibbo
