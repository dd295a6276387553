// A motion is a clip while it is being made: every channel sampled at every frame, so that mirroring,
// layering and follow-through are plain arithmetic. Only the keys that matter are written out.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "bake/animation/pose.h"

namespace mibbo::bake::animation {

/// A pose, and the way to it from the key before.
struct PoseKey {
    float seconds = 0;
    std::function<float(float)> ease;
    Pose pose;
};

/// A loose part, such as an ear, that swings as the parts it hangs from turn and hop.
struct Follower {
    std::string part;
    std::vector<std::string> leaders;
    float drag = 0;  ///< The share of the leaders' turning that it lags behind.
    Vec3 flop{0};    ///< Degrees for each unit that it lags below them.
    SourceLine where;
};

struct TimedEvent {
    float seconds = 0;
    Json event;
};

class Motion final {
public:
    Motion(float seconds, bool loops);

    /// Each of these adds a layer on top of what is there.
    void AddKeys(std::vector<PoseKey> keys);
    void AddWave(const Pose& pose, const std::function<float(float seconds)>& strength);
    /// Plays `other` `passes` times over the length of this motion, events included.
    void AddMotion(const Motion& other, float passes, const Reuse& changes);
    void AddFollower(const Follower& follower);

    /// Makes a part do everything later. Returns false when the motion does not move it.
    bool Delay(const std::string& part, float delaySeconds);

    /// In the form that `Clip` reads.
    Json ToJson() const;

    const float seconds;
    const bool loops;
    std::vector<TimedEvent> events;

private:
    using Curve = std::vector<Sample>;

    float TimeOf(int frame) const { return seconds * static_cast<float>(frame) / static_cast<float>(frames); }
    Sample SampleAt(const Curve& curve, float time) const;
    void AddLayer(const TrackTarget& target, const std::function<Sample(float seconds)>& sample);
    Json TrackToJson(const TrackTarget& target, const Curve& curve) const;

    int frames;
    std::map<TrackTarget, Curve> curves;  ///< `frames` + 1 samples each.
};

}  // namespace mibbo::bake::animation
