/*
 * Turns the JSON of a clip into a `Motion`, throwing a `Refusal` that carries the offending node
 * when a rule is broken. A `ClipReader` reads the keys first, settles the length from them, and
 * then lays the reused clip, the keys, the waves and the other clips on the motion in that order.
 * A clip that uses another hands it to a fresh reader one level deeper, so it arrives as a
 * finished motion. Lag and followers work on curves that are already there, so they come after the
 * layers.
 */
#include "bake/animation/clip_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/ease.h"
#include "engine/scene/codec.h"

namespace mibbo::bake::animation {
namespace {

using Shape = std::function<float(float)>;

// Maps progress towards a key to the share of the way gone. "step" stays at 0 until progress
// reaches 1, so the old pose holds for the whole stretch. A word outside the short list must be a
// name of `Ease` itself.
Shape ReadEase(const std::string& word, const Json& where) {
    if (word == "step") return [](float progress) { return progress < 1 ? 0.f : 1.f; };
    static const std::map<std::string, Ease> kPlainWords{
        {"smooth", Ease::InOutSine}, {"linear", Ease::Linear},    {"in", Ease::InQuad},
        {"out", Ease::OutQuad},      {"snap", Ease::OutExpo},     {"windup", Ease::InBack},
        {"back", Ease::OutBack},     {"bounce", Ease::OutBounce}, {"spring", Ease::OutElastic}};
    const auto plain = kPlainWords.find(word);
    const std::optional<Ease> ease = plain != kPlainWords.end() ? plain->second : ParseEnum<Ease>(word);
    if (!ease) throw Refusal(where, fmt::format("there is no ease '{}'", word));
    return [ease](float progress) { return Eased(*ease, progress); };
}

/// One cycle of a wave, from 0 to 1.
Shape ReadWaveShape(const Json& node) {
    const std::string shape = node.IsNull() ? "swing" : node.AsString();
    if (shape == "swing") return [](float t) { return std::sin(2 * kPi * t); };
    if (shape == "pulse") return [](float t) { return (1 - std::cos(2 * kPi * t)) / 2; };
    if (shape == "hop") return [](float t) { return 4 * t * (1 - t); };
    throw Refusal(node, "a wave's shape is swing, pulse or hop");
}

float ReadTime(const std::string& word, const Json& where) {
    const auto seconds = ParseNumber(word);
    if (!seconds || *seconds < 0) throw Refusal(where, fmt::format("'{}' is not a time in seconds", word));
    return *seconds;
}

float NumberOr(const Json& node, float fallback) {
    return node.IsNull() ? fallback : node.AsFloat();
}

bool FlagOr(const Json& node, bool fallback) {
    return node.IsNull() ? fallback : node.AsBool();
}

class ClipReader final {
public:
    // `node` is looked up with `this->name` because the parameter has been moved from by then. The
    // members must stay declared in the order name, node, poses for this to work. Only this
    // animator's own "clips" are searched, so the caller passes the source that owns the clip and
    // keeps it alive while the reader is in use.
    ClipReader(Job& job, const AnimatorSource& animator, std::string name, int depth)
        : job(job),
          animator(animator),
          name(std::move(name)),
          node((*animator.node)["clips"][this->name]),
          depth(depth),
          poses(
              job,
              [&animator](const std::string& pose, const Json& reference) -> const Json& {
                  return animator.Entry("poses", pose, reference);
              },
              FlagOr(node["absolute"], false)) {}

    Motion Read() {
        // "then" and "on" are allowed here but not used; `MachineReader` reads them from the same
        // node.
        CheckKeys(node, {"length", "loop", "absolute", "like", "keys", "waves", "with", "lag", "events",
                         "then", "on"});
        std::vector<std::vector<PoseKey>> layers;
        float lastKeySeconds = 0;
        for (const Json& keys : codec::AsList(node["keys"])) {
            layers.push_back(ReadKeys(keys));
            if (!layers.back().empty())
                lastKeySeconds = std::max(lastKeySeconds, layers.back().back().seconds);
        }
        const Json* like = node.Find("like");
        const std::optional<Motion> base = like ? std::optional(ReadReused(*like)) : std::nullopt;

        // The reused clip's length wins over the last key. Keys up to 0.4 on top of a reused clip
        // of 0.3 give 0.3, which is refused below until "length" is written out.
        const float seconds = NumberOr(node["length"], base                 ? base->seconds
                                                       : lastKeySeconds > 0 ? lastKeySeconds
                                                                            : 1);
        if (seconds <= 0 || seconds < lastKeySeconds)
            throw Refusal(node, "the clip ends before its last key");
        Motion motion(seconds, FlagOr(node["loop"], base && base->loops));

        // One pass over the whole length stretches the reused clip to fit: 0.5 seconds within a
        // clip of 1 second plays at half speed.
        if (base) motion.AddMotion(*base, 1, Reuse(*like));
        for (auto& keys : layers) motion.AddKeys(std::move(keys));
        for (const Json& wave : codec::AsList(node["waves"])) AddWave(motion, wave);
        for (const Json& other : codec::AsList(node["with"])) AddLayer(motion, other);
        for (const auto& [part, delay] : node["lag"].Members()) AddLag(motion, part, delay);
        for (const auto& [time, events] : node["events"].Members()) {
            const float at = ReadTime(time, events);
            if (at > seconds) throw Refusal(events, "the clip ends before this event");
            for (const Json& event : codec::AsList(events)) motion.events.push_back({at, ReadEvent(event)});
        }
        return motion;
    }

private:
    // A key such as "0.4 out" holds a time and the ease on the way to it. Times must rise
    // strictly, because `Motion::AddKeys` searches them in order and divides by the gap between
    // two.
    std::vector<PoseKey> ReadKeys(const Json& map) {
        std::vector<PoseKey> keys;
        for (const auto& [when, pose] : map.Members()) {
            const auto words = Words(when);
            if (words.empty() || words.size() > 2)
                throw Refusal(pose, "a key is a time, and perhaps an ease");
            const float seconds = ReadTime(words[0], pose);
            if (!keys.empty() && seconds <= keys.back().seconds)
                throw Refusal(pose, "keys must be in order of time");
            keys.push_back(
                {seconds, ReadEase(words.size() > 1 ? words[1] : "smooth", pose), poses.Read(pose)});
        }
        return keys;
    }

    /// A clip of this animator, or "animator/clip". Under its own name, a clip means the one it replaces.
    Motion ReadReused(const Json& reference) {
        constexpr int kDeepest = 16;
        if (depth > kDeepest) throw Refusal(reference, "these clips use each other in a circle");
        const std::string path = Reuse(reference).name;
        // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is
        // the clip. "a/b/run" is the clip "run" of "a/b".
        const std::size_t slash = path.rfind('/');
        const std::string clip = path.substr(slash + 1);
        const AnimatorSource from = slash != std::string::npos
                                        ? AnimatorSource::Load(job, path.substr(0, slash), reference)
                                    : clip == name && animator.base ? *animator.base
                                                                    : animator;
        from.Entry("clips", clip, reference);
        // A reader looks only in its own node, so it gets the source that owns the clip. Poses and
        // clips named inside are then looked up from that owner, and the growing depth ends a
        // circle.
        return ClipReader(job, *from.OwnerOf("clips", clip), clip, depth + 1).Read();
    }

    void AddLayer(Motion& motion, const Json& reference) {
        const Motion layer = ReadReused(reference);
        // At its own speed, a layer of 0.6 seconds passes 3.33 times in 2 seconds. If both loop,
        // this becomes 3 and the layer plays at 0.9 of its speed. The lower limit of 1 matters for
        // long layers, whose passes could round to 0.
        const float passes = motion.seconds / layer.seconds;
        // A loop within a loop is stretched a little, to come round a whole number of times.
        motion.AddMotion(layer, motion.loops && layer.loops ? std::max(std::round(passes), 1.f) : passes,
                         Reuse(reference));
    }

    void AddWave(Motion& motion, const Json& wave) {
        const float times = NumberOr(wave["times"], 1);
        const float phase = NumberOr(wave["phase"], 0);
        const bool dies = FlagOr(wave["dies"], false);
        const Shape shape = ReadWaveShape(wave["shape"]);
        const Json* during = wave.Find("during");
        const float start = during ? during->At(0).AsFloat() : 0;
        const float end = during ? during->At(1).AsFloat() : motion.seconds;
        if (start >= end || end > motion.seconds) throw Refusal(wave, "'during' must lie within the clip");

        // A wave that is cut off in mid-swing comes and goes gently.
        const bool endless = motion.loops && !during;
        // Adds up how far the wave is from 0 at its start and end. A swing of 1.25 times ends at 1
        // and is cut off; one of 1.5 times ends at 0 and is not.
        const bool cutOff =
            std::abs(shape(Repeat(-phase, 1))) + std::abs(shape(Repeat(times - phase, 1))) > 0.01f;
        if (endless && times != std::round(times))
            throw Refusal(wave, "a loop needs a whole number of waves");

        // What is left of this copy is read as a pose, so a setting missing from the list would be
        // taken for a part.
        Json pose = wave;
        for (const char* setting : {"times", "phase", "dies", "shape", "during"}) pose.Remove(setting);
        motion.AddWave(poses.Read(pose), [&](float time) {
            const float progress = InverseLerp(start, end, time);
            // Counted in cycles, so the swell is full a third of a cycle from either end. With 2
            // times, that is a sixth of the stretch.
            const float nearestEnd = std::min(progress, 1 - progress) * times;
            const float swell = cutOff && !endless ? SmoothStep(0, 1, nearestEnd * 3) : 1;
            const float life = dies ? (1 - progress) * (1 - progress) : 1;
            return shape(Repeat(progress * times - phase, 1)) * swell * life;
        });
    }

    static void AddLag(Motion& motion, const std::string& parts, const Json& delay) {
        for (const std::string& part : Sides(parts)) {
            if (motion.Delay(part, delay.AsFloat())) continue;
            throw Refusal(delay, fmt::format("the clip does not move '{}'", part));
        }
    }

    Json ReadEvent(const Json& source) {
        if (source.IsString()) {
            // A plain string is short for a call. It keeps the string's place in the source, so
            // "file" and "line" still point there.
            Json call = Json::Object{{"call", source}};
            call.SetWhere(source.Where());
            return ReadEvent(call);
        }
        CheckKeys(source, {"call", "on", "with", "sound", "volume", "effect", "part"});
        if (source.Has("call") + source.Has("sound") + source.Has("effect") != 1) {
            throw Refusal(source, "an event is one of call, sound and effect");
        }
        Json event = source;
        for (const char* kind : {"sound", "effect"}) {
            if (source.Has(kind)) event.Set(kind, job.Resolve(kind, source[kind]));
        }
        // An event has one part, so a name ending in "_both" keeps only its right side.
        if (source.Has("part")) event.Set("part", Sides(source["part"].AsString()).front());
        event.Set("volume", NumberOr(source["volume"], 1));
        event.Set("file", source.Where().File());
        event.Set("line", source.Where().Line());
        return event;
    }

    Job& job;
    const AnimatorSource& animator;
    std::string name;
    const Json& node;
    int depth;
    PoseReader poses;
};

void AddFollowers(Motion& motion, const std::string& parts, const Json& node) {
    CheckKeys(node, {"after", "drag", "flop"});
    Follower follower{.drag = NumberOr(node["drag"], 0.5f), .where = node.Where()};
    if (node.Has("flop")) follower.flop = ReadNumbers(node["flop"]);
    for (const Json& leader : codec::AsList(Require(node, "after"))) {
        follower.leaders.push_back(Sides(leader.AsString()).front());
    }
    for (const std::string& part : Sides(parts)) {
        follower.part = part;
        motion.AddFollower(follower);
        // The second part is the left side of a "_both" name, and its flop is mirrored as turns
        // are: (10, 5, 0) becomes (10, -5, 0).
        follower.flop *= Vec3(1, -1, -1);
    }
}

}  // namespace

Motion ReadClip(Job& job, const AnimatorSource& animator, const std::string& name) {
    Motion motion = ClipReader(job, animator, name, 0).Read();
    // Followers are added here and not by `ClipReader`, so a reused clip comes without them and a
    // loose part swings once, from the movement of the whole clip.
    for (const auto& [parts, node] : animator.Setting("follow").Members()) AddFollowers(motion, parts, node);
    return motion;
}

}  // namespace mibbo::bake::animation
