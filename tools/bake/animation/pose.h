// Poses: what a clip asks of its parts at one moment, relative to how they rest.
#pragma once

#include <compare>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bake/compiler.h"
#include "engine/animation/clip.h"

namespace mibbo::bake::animation {

/// The value of one channel. As made, it leaves the channel at rest. See `TrackKey` for the meaning.
struct Sample {
    Vec4 value{0};
    float restShare = 1;
    /// For channels that switch rather than glide.
    std::shared_ptr<const Json> choice;
    SourceLine where;
};

Sample Mix(const Sample& from, const Sample& to, float share);
/// `top` done on top of `base`: offsets add up, scales multiply, and absolute values replace.
Sample Layered(Channel channel, const Sample& base, const Sample& top);

/// The same channel on the other side: "arm_l" for "arm_r".
TrackTarget Mirrored(TrackTarget target);
Sample Mirrored(Channel channel, Sample sample);

/// A name with changes, as poses and clips are reused: "mirror reverse wave 0.5".
struct Reuse {
    explicit Reuse(const Json& text);

    std::string name;
    bool mirror = false;
    bool reverse = false;
    float strength = 1;
};

/// "ear_both" stands for "ear_r" and "ear_l", in that order, and "self" for the empty name.
std::vector<std::string> Sides(const std::string& name);

struct Pose {
    /// Takes over what `other` mentions.
    void Merge(const Pose& other);

    std::map<TrackTarget, Sample> channels;
    /// Whether the channels that it does not mention go to rest, rather than stay as they are.
    bool restsOthers = false;
};

class PoseReader final {
public:
    /// Gives the node of a named pose, or refuses the reference.
    using FindPose = std::function<const Json&(const std::string& name, const Json& reference)>;

    PoseReader(Job& job, FindPose findPose, bool absolute)
        : job(job), findPose(std::move(findPose)), absolute(absolute) {}

    /// A name, a map of parts, or a list of either.
    Pose Read(const Json& node);

private:
    Pose ReadNamed(const Json& reference);
    Pose ReadPart(const std::string& part, const Json& node);
    void ReadChannel(Pose& pose, const std::string& part, const std::string& key, const Json& node);
    void ReadField(Pose& pose, const std::string& part, std::string key, const Json& node);

    Job& job;
    FindPose findPose;
    bool absolute;
    int depth = 0;
};

/// A list of up to four.
Vec4 ReadNumbers(const Json& node);
std::vector<std::string> Words(const std::string& text);
std::optional<float> ParseNumber(std::string_view text);

}  // namespace mibbo::bake::animation
