/*
 * Builds a clip as curves of samples, one curve for each channel of each part, and writes them out
 * as sparse keys. Keys, waves, other motions and followers each become a function of time, which
 * `AddLayer` samples at every frame and lays over what the curve holds. The order of calls
 * therefore matters: a follower or a delay sees only the layers added before it. `ToJson` then
 * drops the frames that straight lines between their neighbours can replace.
 */
#include "bake/animation/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace mibbo::bake::animation {
namespace {

// Times that differ by less than this count as equal, so rounding does not add a frame, wrap a
// loop early or miss a key.
constexpr float kSlackSeconds = 1e-4f;

// Rotations are in degrees and get a wider tolerance. Choices are compared as pointers, so equal
// values that were read separately count as different.
bool IsClose(Channel channel, const Sample& a, const Sample& b) {
    const float tolerance = channel == Channel::Rotation ? 0.1f : 0.001f;
    return glm::all(glm::lessThan(glm::abs(a.value - b.value), Vec4(tolerance))) &&
           std::abs(a.restShare - b.restShare) < 0.001f && a.choice == b.choice;
}

/// The frames between which straight lines stay close to the curve; of a switch, those where it switches.
std::vector<int> FramesThatMatter(Channel channel, const std::vector<Sample>& curve, bool switches) {
    const int last = static_cast<int>(curve.size()) - 1;
    const auto isStraight = [&](int from, int to) {
        for (int frame = from + 1; frame < to; ++frame) {
            const float share = static_cast<float>(frame - from) / static_cast<float>(to - from);
            if (!IsClose(channel, Mix(curve[from], curve[to], share), curve[frame])) return false;
        }
        return true;
    };

    std::vector<int> kept{0};
    // A frame is kept when a line from the last kept one to the frame after it would miss a sample
    // on the way. For the values 0, 1, 2, 2, 2, the line from frame 0 to frame 3 misses the 1, so
    // frame 2 is kept, and the result is 0, 2, 4. Testing for the last frame first keeps `frame +
    // 1` within the curve.
    for (int frame = 1; frame <= last; ++frame) {
        const bool matters = switches ? curve[frame].choice != curve[frame - 1].choice
                                      : frame == last || !isStraight(kept.back(), frame + 1);
        if (matters) kept.push_back(frame);
    }
    return kept;
}

Json Rounded(float number) {
    return std::round(static_cast<double>(number) * 1e5) / 1e5;
}

}  // namespace

// The length is cut into equal frames, at least one. At 60 frames a second, 0.5 seconds gives
// 29.994, rounded up to 30; 0.51 seconds gives 31 slightly shorter frames.
Motion::Motion(float seconds, bool loops)
    : seconds(seconds),
      loops(loops),
      frames(std::max(1, static_cast<int>(std::ceil((seconds - kSlackSeconds) * Time::kFramesPerSecond)))) {}

Sample Motion::SampleAt(const Curve& curve, float time) const {
    // A time at the very end is not wrapped, or the last frame would read the first sample. A
    // motion that does not loop holds its first and last samples outside its length.
    if (loops && (time < 0 || time > seconds + kSlackSeconds)) time = Repeat(time, seconds);
    const float position = Clamp01(time / seconds) * static_cast<float>(frames);
    // The small addition stops a position such as 4.9995 from falling back to frame 4, where a
    // switch would still show its old value. The share can then come out just below 0, hence the
    // limit below.
    const int frame = std::min(static_cast<int>(position + 0.001f), frames);
    if (frame == frames) return curve[frame];
    return Mix(curve[frame], curve[frame + 1], std::max(position - static_cast<float>(frame), 0.f));
}

void Motion::AddLayer(const TrackTarget& target, const std::function<Sample(float)>& sample) {
    // A channel seen for the first time starts with default samples. The function is called for
    // all frames before this returns, so callers can let it capture locals by reference.
    Curve& curve = curves.try_emplace(target, frames + 1).first->second;
    for (int frame = 0; frame <= frames; ++frame) {
        curve[frame] = Layered(target.channel, curve[frame], sample(TimeOf(frame)));
    }
}

void Motion::AddKeys(std::vector<PoseKey> keys) {
    if (keys.empty()) return;
    Pose mentioned;
    for (const PoseKey& key : keys)
        mentioned.channels.insert(key.pose.channels.begin(), key.pose.channels.end());

    // Each channel gets its own list of stops, with one for every key, even a key that does not
    // mention it. Such a key repeats the stop before, or goes to rest if its pose rests the
    // others.
    for (const auto& [target, firstMention] : mentioned.channels) {
        struct Stop {
            float seconds;
            std::function<float(float)> ease;
            Sample sample;
        };
        const Sample rest{.where = firstMention.where};
        std::vector<Stop> stops;
        // There must be a stop at 0, because the search below steps back one from the stop it
        // finds.
        if (keys.front().seconds > 0) stops.push_back({0, keys.front().ease, rest});
        for (const PoseKey& key : keys) {
            const auto found = key.pose.channels.find(target);
            const Sample otherwise = key.pose.restsOthers || stops.empty() ? rest : stops.back().sample;
            stops.push_back(
                {key.seconds, key.ease, found != key.pose.channels.end() ? found->second : otherwise});
        }
        // A loop returns to its first stop: with keys at 0 and 0.5 in a loop of 1 second, a stop
        // like the one at 0 is added at 1.
        if (loops && stops.back().seconds < seconds - kSlackSeconds) {
            stops.push_back({seconds, stops.front().ease, stops.front().sample});
        }

        AddLayer(target, [&](float time) {
            const auto next = std::ranges::upper_bound(stops, time + kSlackSeconds, {}, &Stop::seconds);
            if (next == stops.end()) return stops.back().sample;
            const Stop& from = *(next - 1);
            // A switch holds until the next stop is reached, whatever the ease, since an ease that
            // overshoots would reach it early.
            if (from.sample.choice || next->sample.choice) return from.sample;
            return Mix(from.sample, next->sample, next->ease(InverseLerp(from.seconds, next->seconds, time)));
        });
    }
}

void Motion::AddWave(const Pose& pose, const std::function<float(float)>& strength) {
    for (const auto& channel : pose.channels) {
        const Sample& peak = channel.second;
        AddLayer(channel.first, [&](float time) {
            if (peak.choice) return strength(time) > 0.5f ? peak : Sample{};
            // A negative strength goes past rest to the other side: a turn of 10 at strength -1
            // gives -10.
            return Mix({}, peak, strength(time));
        });
    }
}

void Motion::AddMotion(const Motion& other, float passes, const Reuse& changes) {
    // Seconds of the other motion for each second of this one. Three passes of 0.6 seconds over 2
    // seconds give 0.9.
    const float pace = passes * other.seconds / seconds;
    const auto turned = [&](float time) { return changes.reverse ? other.seconds - time : time; };

    for (const auto& entry : other.curves) {
        const TrackTarget& target = entry.first;
        AddLayer(changes.mirror ? Mirrored(target) : target, [&](float time) {
            Sample sample = other.SampleAt(entry.second, turned(time * pace));
            if (!sample.choice) sample = Mix({}, sample, changes.strength);
            return changes.mirror ? Mirrored(target.channel, sample) : sample;
        });
    }
    // Events are placed by the same pace: one at 0.3, in the second of those three passes, lands
    // at (0.6 + 0.3) / 0.9 = 1 second. When the passes are not a whole number, events of the last
    // one that fall beyond the end are dropped.
    for (float pass = 0; pass < (other.loops ? passes : 1); ++pass) {
        for (const TimedEvent& event : other.events) {
            const float time = (pass * other.seconds + turned(event.seconds)) / pace;
            if (time <= seconds + kSlackSeconds) events.push_back({std::min(time, seconds), event.event});
        }
    }
}

void Motion::AddFollower(const Follower& follower) {
    // What it hangs from: the leaders' turns, and their height as the fourth number.
    std::vector<Vec4> lead(frames + 1, Vec4(0));
    // Leaders are read from the curves as they stand, so a follower added earlier can lead this
    // one.
    for (const auto& [target, curve] : curves) {
        if (std::ranges::find(follower.leaders, target.part) == follower.leaders.end()) continue;
        for (int frame = 0; frame <= frames; ++frame) {
            const Vec4 value = curve[frame].value;
            if (target.channel == Channel::Rotation) lead[frame] += Vec4(Vec3(value), 0);
            if (target.channel == Channel::Position || target.channel == Channel::Scale)
                lead[frame].w += value.y;
        }
    }

    // A soft spring. A loop is gone round until it swings the same each time.
    constexpr float kRadiansPerSecond = 22, kDamping = 0.35f, kSettleSeconds = 2, kMostDegrees = 25;
    const float step = seconds / static_cast<float>(frames);
    Curve swing(frames + 1, Sample{.where = follower.where});
    Vec4 lag(0), velocity(0);
    // Lag and velocity carry over from one round to the next. A loop of 1 second goes round three
    // times, and a motion that does not loop goes once.
    for (float spent = 0; spent < (loops ? kSettleSeconds + seconds : seconds); spent += seconds) {
        swing[0] = swing[frames];
        for (int frame = 1; frame <= frames; ++frame) {
            // The part stays behind by as much as its leaders move in this frame, and the spring
            // then pulls it back. Velocity is updated before the lag that uses it; with the old
            // velocity the swing would gain energy.
            lag -= lead[frame] - lead[frame - 1];
            velocity -= (lag * kRadiansPerSecond + velocity * 2.f * kDamping) * kRadiansPerSecond * step;
            lag += velocity * step;
            const Vec3 turn = Vec3(lag) * follower.drag - follower.flop * lag.w;
            // Without a loop, the swing fades out over the last 0.2 seconds, so the clip still
            // ends in its own pose.
            const float calm = loops ? 1 : InverseLerp(seconds, seconds - 0.2f, TimeOf(frame));
            // `tanh` leaves small turns nearly as they are and bends large ones towards 25
            // degrees: 50 becomes about 24.
            swing[frame].value = Vec4(glm::tanh(turn / kMostDegrees) * kMostDegrees * calm, 0);
        }
    }

    const auto isStill = [](const Sample& sample) { return IsClose(Channel::Rotation, sample, {}); };
    if (std::ranges::all_of(swing, isStill)) return;
    AddLayer({follower.part, Channel::Rotation}, [&](float time) { return SampleAt(swing, time); });
}

bool Motion::Delay(const std::string& part, float delaySeconds) {
    bool found = false;
    for (auto& [target, curve] : curves) {
        if (target.part != part) continue;
        found = true;
        // Late frames read earlier ones, so they need a copy that is not being overwritten.
        const Curve prompt = curve;
        for (int frame = 0; frame <= frames; ++frame) {
            // A clip that ends must catch up, or it would stop short of its last pose.
            const float time = TimeOf(frame);
            // With a delay of 0.1 in a clip of 1 second, the part is fully late until 0.7, shows
            // 0.8 at 0.85, and has caught up at 1.
            const float share = loops ? 1 : InverseLerp(seconds, seconds - 3 * delaySeconds, time);
            curve[frame] = SampleAt(prompt, time - delaySeconds * share);
        }
    }
    return found;
}

Json Motion::TrackToJson(const TrackTarget& target, const Curve& curve) const {
    // One choice anywhere makes the whole track a list of switches. Its keys hold a time and a
    // value, null where nothing is chosen; other keys hold a time, the rest share and four
    // numbers.
    const bool switches = std::ranges::any_of(curve, [](const Sample& sample) { return !!sample.choice; });
    const auto mention = std::ranges::find_if(curve, [](const Sample& sample) { return !!sample.where; });
    const SourceLine where = mention == curve.end() ? SourceLine() : mention->where;

    Json::Array keys;
    for (const int frame : FramesThatMatter(target.channel, curve, switches)) {
        const Sample& sample = curve[frame];
        Json::Array key{Rounded(TimeOf(frame))};
        if (switches) {
            key.push_back(sample.choice ? *sample.choice : Json());
        } else {
            key.push_back(Rounded(sample.restShare));
            for (int axis = 0; axis < 4; ++axis) key.push_back(Rounded(sample.value[axis]));
        }
        keys.emplace_back(std::move(key));
    }
    return Json::Object{{"part", target.part},
                        {"channel", static_cast<int>(target.channel)},
                        {"component", target.component},
                        {"name", target.name},
                        {"file", where.File()},
                        {"line", where.Line()},
                        {switches ? "switches" : "keys", std::move(keys)}};
}

Json Motion::ToJson() const {
    Json::Array tracks;
    for (const auto& [target, curve] : curves) tracks.push_back(TrackToJson(target, curve));

    std::vector<TimedEvent> ordered = events;
    // The sort is stable, so events at the same time stay in the order in which they were added.
    std::ranges::stable_sort(ordered, {}, &TimedEvent::seconds);
    Json::Array timed;
    for (TimedEvent& event : ordered) {
        event.event.Set("seconds", event.seconds);
        timed.push_back(std::move(event.event));
    }
    return Json::Object{{"seconds", seconds}, {"loop", loops}, {"tracks", tracks}, {"events", timed}};
}

}  // namespace mibbo::bake::animation
