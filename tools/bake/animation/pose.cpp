/*
 * Reads poses from JSON into samples for each channel, and holds the arithmetic that mixes, layers
 * and mirrors those samples. `PoseReader::Read` takes a name, a list or a map of parts, and calls
 * itself for poses within poses, so the result is one flat set of channels. A sample's `restShare`
 * says how much of what lies below still shows: 1 adds to it and 0 replaces it. A sample with a
 * `choice` is a switch, which is swapped whole and not blended.
 */
#include "bake/animation/pose.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/scene/component.h"

namespace mibbo::bake::animation {
namespace {

constexpr std::string_view kBoth = "_both";

// Swaps a side at the end of every step of a path: "arm_l/hand_l" becomes "arm_r/hand_r". A name
// such as "arm_left" stays as it is.
std::string OtherSide(std::string name) {
    for (std::size_t i = 1; i < name.size(); ++i) {
        const bool endsName = i + 1 == name.size() || name[i + 1] == '/';
        if (endsName && name[i - 1] == '_' && (name[i] == 'l' || name[i] == 'r'))
            name[i] = name[i] == 'l' ? 'r' : 'l';
    }
    return name;
}

Vec4 ReadVector(const Json& node) {
    if (node.Size() != 3) throw Refusal(node, "expected [x, y, z]");
    return ReadNumbers(node);
}

Sample Switched(const Json& value) {
    return {.restShare = 0, .choice = std::make_shared<Json>(value), .where = value.Where()};
}

/// Reads a field's value only to check it, and to learn the full key of the asset that it names.
class SwitchReader final : public FieldReader {
public:
    SwitchReader(Job& job, Json value) : value(std::move(value)), job(job) {}

    std::shared_ptr<const AssetData> ReadAsset(const AssetKind& kind, const Json& reference) override {
        // Only the resolved key is wanted, so no asset is handed back and the field being read
        // stays without one.
        value = job.Resolve(kind.name, reference);
        return nullptr;
    }

    Json value;

private:
    Job& job;
};

}  // namespace

// A switch changes only when the share reaches 1. Numbers also go beyond the two ends for shares
// outside 0 to 1, which eases that overshoot and waves below 0 depend on.
Sample Mix(const Sample& from, const Sample& to, float share) {
    if (from.choice || to.choice) return share < 1 ? from : to;
    return {.value = glm::mix(from.value, to.value, share),
            .restShare = from.restShare + (to.restShare - from.restShare) * share,
            .where = to.where ? to.where : from.where};
}

Sample Layered(Channel channel, const Sample& base, const Sample& top) {
    Sample both = top;
    if (!top.choice) both.choice = base.choice;
    if (!top.where) both.where = base.where;
    const Vec4 below = base.value * top.restShare;
    // Over a base of 10, a top of 5 gives 15 when its rest share is 1, and 5 when it is 0. Scales
    // are stored less 1 and multiply: 1 below and 0.5 on top give 0.5 + 1 * 1.5 = 2, which is 2
    // times 1.5, less 1.
    both.value += channel == Channel::Scale ? below * (top.value + 1.f) : below;
    both.restShare *= base.restShare;
    return both;
}

TrackTarget Mirrored(TrackTarget target) {
    target.part = OtherSide(target.part);
    if (target.channel == Channel::Shape) target.name = OtherSide(target.name);
    return target;
}

// Mirrors across the plane where x is 0: positions change sign in x, turns in y and z, and scales
// stay. Doing it twice gives the sample back.
Sample Mirrored(Channel channel, Sample sample) {
    if (channel == Channel::Position) sample.value *= Vec4(-1, 1, 1, 1);
    if (channel == Channel::Rotation) sample.value *= Vec4(1, -1, -1, 1);
    return sample;
}

Reuse::Reuse(const Json& text) {
    // The words may come in any order, as in "wave mirror 0.5". A word that reads as a number is
    // the strength, so it cannot be a name.
    for (const std::string& word : Words(text.AsString())) {
        if (word == "mirror") {
            mirror = true;
        } else if (word == "reverse") {
            reverse = true;
        } else if (const auto number = ParseNumber(word)) {
            strength = *number;
        } else if (name.empty()) {
            name = word;
        } else {
            throw Refusal(text, "expected one name, and perhaps 'mirror', 'reverse' and a strength");
        }
    }
}

// "ear_both" gives "ear_r" and then "ear_l". The right side must stay first, because callers that
// want one side take the front and the pose reader mirrors from it.
std::vector<std::string> Sides(const std::string& name) {
    if (name == "self") return {""};
    if (!name.ends_with(kBoth)) return {name};
    const std::string stem = name.substr(0, name.size() - kBoth.size());
    return {stem + "_r", stem + "_l"};
}

void Pose::Merge(const Pose& other) {
    // A pose that rests the others wipes what was merged before it, so in a list "rest" is useful
    // only ahead of the poses it should not erase.
    if (other.restsOthers) *this = {.restsOthers = true};
    for (const auto& [target, sample] : other.channels) channels[target] = sample;
}

Pose PoseReader::Read(const Json& node) {
    if (node.IsString()) return ReadNamed(node);
    Pose pose;
    if (node.IsArray()) {
        for (const Json& item : node.Items()) pose.Merge(Read(item));
        return pose;
    }
    for (const auto& [parts, channels] : node.Members()) {
        if (parts == "pose") {
            pose.Merge(Read(channels));
            continue;
        }
        const std::vector<std::string> sides = Sides(parts);
        // Values for "_both" are written for the right side: a turn of [0, 0, 30] gives the left
        // side -30. They replace what an earlier "pose" entry set for the same channel, so the
        // order of the entries matters.
        for (const auto& [target, sample] : ReadPart(sides.front(), channels).channels) {
            pose.channels[target] = sample;
            if (sides.size() > 1) pose.channels[Mirrored(target)] = Mirrored(target.channel, sample);
        }
    }
    return pose;
}

Pose PoseReader::ReadNamed(const Json& reference) {
    const Reuse reuse(reference);
    if (reuse.name == "rest") return {.restsOthers = true};
    // An empty pose mentions no channel, so `Motion::AddKeys` repeats the stop before for all of
    // them.
    if (reuse.name == "hold") return {};

    constexpr int kDeepest = 16;
    // The count goes up for each named pose inside another and comes down again afterwards, so it
    // measures nesting and not the number of poses read.
    if (++depth > kDeepest) throw Refusal(reference, "these poses use each other in a circle");
    const Pose named = Read(findPose(reuse.name, reference));
    --depth;

    Pose pose{.restsOthers = named.restsOthers};
    for (const auto& [target, full] : named.channels) {
        // The strength scales the distance from rest, so 0.5 makes a relative turn of 20 into 10.
        // A switch has no halfway and is taken whole.
        const Sample sample = full.choice ? full : Mix({}, full, reuse.strength);
        pose.channels[reuse.mirror ? Mirrored(target) : target] =
            reuse.mirror ? Mirrored(target.channel, sample) : sample;
    }
    return pose;
}

Pose PoseReader::ReadPart(const std::string& part, const Json& node) {
    Pose pose;
    // A bare list is short for a turn.
    if (node.IsArray()) {
        ReadChannel(pose, part, "turn", node);
    } else {
        for (const auto& [key, value] : node.Members()) ReadChannel(pose, part, key, value);
    }
    return pose;
}

void PoseReader::ReadChannel(Pose& pose, const std::string& part, const std::string& key, const Json& node) {
    const auto set = [&](Channel channel, Vec4 value, bool relative) {
        Sample& sample = pose.channels[{part, channel}];
        // Layering onto what the part already has lets "scale" and "squash" be used together,
        // whichever comes first when both are relative.
        sample = Layered(channel, sample,
                         {.value = value, .restShare = relative ? 1.f : 0.f, .where = node.Where()});
    };

    if (key == "at") {
        set(Channel::Position, ReadVector(node), !absolute);
    } else if (key == "turn") {
        set(Channel::Rotation, ReadVector(node), !absolute);
    } else if (key == "scale") {
        set(Channel::Scale, {Vec3(node.IsNumber() ? Vec4(node.AsFloat()) : ReadVector(node)) - 1.f, 0},
            !absolute);
    } else if (key == "squash") {
        const float height = 1 - node.AsFloat();
        if (height <= 0) throw Refusal(node, "a squash is below 1");
        // Keeps the volume: a squash of 0.75 leaves a height of 0.25 and doubles the width, and 2
        // * 0.25 * 2 = 1. A height of 0 would divide by zero, hence the refusal above.
        const float width = 1 / std::sqrt(height);
        set(Channel::Scale, {width - 1, height - 1, width - 1, 0}, true);
    } else if (key == "active") {
        node.AsBool();
        pose.channels[{part, Channel::Active}] = Switched(node);
    } else if (key.find('.') != std::string::npos) {
        ReadField(pose, part, key, node);
    } else if (node.IsNumber()) {
        for (const std::string& shape : Sides(key)) {
            pose.channels[{part, Channel::Shape, "", shape}] = {.value = {node.AsFloat(), 0, 0, 0},
                                                                .where = node.Where()};
        }
    } else {
        throw Refusal(node, fmt::format("'{}' is not at, turn, scale, squash, active, a blend shape with its "
                                        "weight, or Component.field",
                                        key));
    }
}

void PoseReader::ReadField(Pose& pose, const std::string& part, std::string key, const Json& node) {
    // Fields replace what is below them unless the key ends in "+", as in "Light.range+". The
    // poses' "absolute" setting has no effect on them.
    const bool relative = key.ends_with('+');
    if (relative) key.pop_back();
    const std::string component = key.substr(0, key.find('.'));
    const std::string name = key.substr(component.size() + 1);

    const TypeInfo* type = Types::Find(component);
    if (!type || !type->makeComponent)
        throw Refusal(node, fmt::format("there is no component '{}'", component));
    if (name == "enabled") {
        node.AsBool();
        pose.channels[{part, Channel::Enabled, component}] = Switched(node);
        return;
    }
    const FieldInfo* field = type->FindField(name);
    if (!field) throw Refusal(node, fmt::format("{} has no field '{}'", component, name));

    Sample& sample = pose.channels[{part, Channel::Field, component, name}];
    const auto count = static_cast<std::size_t>(field->type->floatCount);
    // A field without floats cannot be blended, so it becomes a switch. It is read once into a
    // temporary component, which lives only until the end of that statement.
    if (count == 0) {
        SwitchReader reader(job, node);
        field->type->read(field->locate(type->makeComponent()->Whole()), node, reader);
        sample = Switched(reader.value);
        // For an asset the value is now the resolved key, so the line is taken from the text that
        // named it.
        sample.where = node.Where();
        return;
    }
    sample = {.restShare = relative ? 1.f : 0.f, .where = node.Where()};
    if (*field->type->id == typeid(Color)) {
        sample.value = job.ReadColor(node).ToVec4();
    } else if (node.IsNumber()) {
        // One number fills every axis the field has: 2 for a field of three floats gives 2, 2, 2,
        // 0.
        for (std::size_t axis = 0; axis < count; ++axis)
            sample.value[static_cast<int>(axis)] = node.AsFloat();
    } else if (node.Size() == count) {
        sample.value = ReadNumbers(node);
    } else {
        throw Refusal(node, fmt::format("expected {} numbers", count));
    }
}

// Axes that are not given stay 0. The limit is the size of a `Vec4`; callers that need an exact
// count check it themselves.
Vec4 ReadNumbers(const Json& node) {
    if (node.Items().size() > 4) throw Refusal(node, "too many numbers");
    Vec4 numbers(0);
    for (std::size_t i = 0; i < node.Size(); ++i) numbers[static_cast<int>(i)] = node.At(i).AsFloat();
    return numbers;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "0.5s" gives nothing, and so does "+1", because
    // `from_chars` takes no plus sign.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace mibbo::bake::animation
